#pragma once
#include <QString>

// What the sound module offers the program: a player that plays a wave file, or a MIDI sequence
// rendered to wave audio first. The module (talvera-sonido.so) brings Qt Multimedia and
// FluidSynth with it, so that only a program that makes a sound loads them.
class MotorSonido {
public:
    virtual ~MotorSonido() = default;
    virtual void Reproducir(const QString& ruta, bool midi) = 0;
    virtual void Detener() = 0;
    virtual void Cerrar() = 0;
};

// The module's one entry point: a new player, owned by the caller.
using CrearMotorSonido = MotorSonido* (*)();
inline constexpr char SimboloMotorSonido[] = "talvera_crear_motor_sonido";
inline const QString ModuloSonido = QStringLiteral("talvera-sonido.so");
