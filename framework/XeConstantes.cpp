/*
 * Serves the colour sets from a constant table, by index. Start-up registers the built-in name of
 * each set under its key, and a lookup asks the translation module for the text of that same key.
 * Initialiser therefore has to run before the names are looked up for their built-in texts to be
 * registered.
 */
#include "framework/XeConstantes.h"

#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Traduction.h"

namespace zem::XeConstantes {

namespace {

// One row of the table. The key ties the text registered by Initialiser to the one requested by
// JeuCouleurs, so both read it from here. The pointers refer to string literals, which live as
// long as the program.
struct TJeuConstant {
  const char* Cle;     // the resource string of the name
  const char* Defaut;  // its built-in (French) text
  std::array<TCouleur, 7> Couleurs;
};

// A row's place is the number callers pass, so a new row in the middle renumbers those after it.
// The array has NombreJeuxCouleurs rows: one row too many does not compile, but one too few leaves
// a row with null strings and zero colours. Colours have blue in the high byte: 0x004C99 is blue
// 00, green 4C, red 99.
constexpr TJeuConstant kJeux[NombreJeuxCouleurs] = {
    {"RS_XeConstantesCouleurGris",
     "Souris",
     {0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}},
    {"RS_XeConstantesCouleurArdoise",
     "Ardoise",
     {0xFFF0F1, 0xE5CFD1, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51}},
    {"RS_XeConstantesCouleurTomette",
     "Tomette",
     {0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773}},
    {"RS_XeConstantesCouleurOlive",
     "Olive",
     {0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663}},
    {"RS_XeConstantesCouleurCaramel",
     "Caramel",
     {0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99}},
    {"RS_XeConstantesCouleurIris",
     "Iris",
     {0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A}},
    {"RS_XeConstantesCouleurMenthe",
     "Menthe",
     {0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322}},
    {"RS_XeConstantesCouleurGivre",
     "Givré",
     {0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017}},
    {"RS_XeConstantesCouleurViolette",
     "Violette",
     {0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D}},
    {"RS_XeConstantesCouleurChocolat",
     "Chocolat",
     {0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73}},
    {"RS_XeConstantesCouleurNoisette",
     "Noisette",
     {0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664}},
    {"RS_XeConstantesCouleurAmande",
     "Amande",
     {0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B}},
    {"RS_XeConstantesCouleurBonbon",
     "Bonbon",
     {0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC}},
    {"RS_XeConstantesCouleurMauve",
     "Mauve",
     {0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285}},
    {"RS_XeConstantesCouleurBleuet",
     "Bleuet",
     {0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00}},
    {"RS_XeConstantesCouleurMandarine",
     "Mandarine",
     {0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC}},
    {"RS_XeConstantesCouleurPrairie",
     "Prairie",
     {0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}},
    {"RS_XeConstantesCouleurFraise",
     "Fraise",
     {0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899}},
    {"RS_XeConstantesCouleurChamois",
     "Chamois",
     {0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C}},
};

}  // namespace

TJeuxCouleurs JeuCouleurs(int n) {
  // Indices start at 0 here: 18 is the last one accepted, and -1 or 19 raises the error.
  if (n < 0 || n >= NombreJeuxCouleurs)
    throw EListError(Format("Indice de liste hors limites (%d)", n));
  const TJeuConstant& j = kJeux[n];
  // The colours are copied, so a caller may alter its set without touching the table. The name is
  // requested again on each call, not kept here.
  return TJeuxCouleurs{j.Couleurs, Traduction::Traduire(j.Cle)};
}

void Initialiser() {
  // Built from the table on the first call only; later calls hand over the same vector, which
  // lives until the program ends.
  static const std::vector<Traduction::TTexte> textes = [] {
    std::vector<Traduction::TTexte> t;
    for (const TJeuConstant& j : kJeux) t.push_back({j.Cle, j.Defaut});
    return t;
  }();
  Traduction::AjouterTextes(textes);
}

}  // namespace zem::XeConstantes
