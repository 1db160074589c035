/*
 * Provides the browser's fixed bookmark list: 28 name-and-address pairs, built once and handed out
 * by reference. Their order carries meaning: the first entry is the browser program's default
 * starting address, and the header's PrimerBuscador picks the first search engine by index.
 */
#include "browser/marcadores.h"

// The list is a function-local static, built on the first call and kept until the program exits,
// so callers can hold the reference. This also lets the starting address in navegador.cpp, a
// global set during static initialization, call front() safely.
const std::vector<Marcador>& MarcadoresSitios() {
    // Keep the order. Index 0 (Eurostat) is the default start, and index 24 must stay Google
    // España because PrimerBuscador is a fixed 24. Inserting a site before it would make "Buscar"
    // open ABC.
    static const std::vector<Marcador> sitios = {
        {"Eurostat - Oficina Estadística de la Unión Europea", "https://ec.europa.eu/eurostat"},
        {"INE - Instituto Nacional de Estadística", "https://www.ine.es"},
        {"Consumo - Dirección General de Consumo", "https://www.consumo.gob.es"},
        {"AEPD - Agencia Española de Protección de Datos", "https://www.aepd.es"},
        {"Ministerio de Economía, Comercio y Empresa", "https://portal.mineco.gob.es"},
        {"Banco de España", "https://www.bde.es"},
        {"BOE - Boletín Oficial del Estado", "https://www.boe.es"},
        {"Bolsa de Madrid", "https://www.bolsamadrid.es"},
        {"Cámara de Comercio de España", "https://www.camara.es"},
        {"Eurochambres - Cámaras de Comercio Europeas", "https://www.eurochambres.eu"},
        {"AICO - Asociación Iberoamericana de Cámaras de Comercio", "https://www.aico.org"},
        {"IFEMA - Feria de Madrid", "https://www.ifema.es"},
        {"Adigital - Asociación Española de la Economía Digital", "https://www.adigital.org"},
        {"MKT - Asociación de Marketing de España", "https://www.asociacionmkt.es"},
        {"EMC - European Marketing Confederation", "https://www.emc.be"},
        {"EMAC - European Marketing Academy", "https://www.emac-online.org"},
        {"AEMARK - Asociación Española de Marketing Académico y Profesional", "https://www.aemark.es"},
        {"AEDEMO - Asociación Española de Estudios de Mercado, Marketing y Opinión", "https://www.aedemo.es"},
        {"IPMARK - Revista de marketing y publicidad", "https://ipmark.com"},
        {"Expansión", "https://www.expansion.com"},
        {"Cinco Días", "https://cincodias.elpais.com"},
        {"El País", "https://elpais.com"},
        {"El Mundo", "https://www.elmundo.es"},
        {"ABC", "https://www.abc.es"},
        {"Google España", "https://www.google.es"},
        {"Qwant", "https://www.qwant.com"},
        {"Ecosia", "https://www.ecosia.org"},
        {"UNED - Universidad Nacional de Educación a Distancia", "https://www.uned.es"},
    };
    return sitios;
}
