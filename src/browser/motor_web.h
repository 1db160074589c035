#pragma once

// What the web engine needs from the program that hosts it. Called before the application object
// exists: the engine's environment (its sandbox cannot run as root, its own pages in Spanish) and
// the OpenGL context sharing it renders through.
void PrepararMotorWeb();
// Called once the application object exists: Qt's and the engine's Spanish texts (context menu,
// JavaScript dialogs, file dialogs).
void TraducirMotorWeb();
