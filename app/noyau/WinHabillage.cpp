/*
 * Turns the text of a skin file into a THabillageFichier, or into one French message saying what
 * was refused. Lire walks the text line by line, remembers the section it is in and stores each
 * value in the part of the record that section fills, with LireJeu and LireCouleur decoding the
 * colours. The sets chosen for the two skin data are checked last, against the file's sets and the
 * framework's. Initialiser registers the messages that Lire looks up by key.
 */
#include "app/noyau/WinHabillage.h"

#include <algorithm>
#include <cctype>

#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"

namespace zem::WinHabillage {

namespace {

// The arguments given to TraduireFormat must follow the order of the %d and %s here: the line
// number comes first, except in the last text, which takes the set's name and then the skin data's
// number.
const Traduction::TTexte Textes[] = {
    {"WinHabillageLigneIncomprise",
     "ligne %d : « %s » n'est ni un titre de section entre crochets, ni une valeur « nom = "
     "valeur »"},
    {"WinHabillageHorsSection", "ligne %d : la valeur « %s » n'appartient à aucune section"},
    {"WinHabillageSectionInconnue", "ligne %d : la section « %s » n'est pas connue"},
    {"WinHabillageCleInconnue", "ligne %d : « %s » n'est pas une valeur de la section « %s »"},
    {"WinHabillageCouleursInvalides",
     "ligne %d : le jeu de couleurs « %s » doit avoir sept couleurs écrites RRVVBB (six chiffres "
     "hexadécimaux chacune)"},
    {"WinHabillageNomVide", "ligne %d : un nom est vide"},
    {"WinHabillageJeuInconnu", "le jeu de couleurs « %s » de l'habillage %d n'existe pas"},
};

std::string Rogner(std::string_view t) {
  std::size_t d = 0, f = t.size();
  while (d < f && std::isspace(static_cast<unsigned char>(t[d]))) ++d;
  while (f > d && std::isspace(static_cast<unsigned char>(t[f - 1]))) --f;
  return std::string(t.substr(d, f - d));
}

// "RRGGBB" into the system's colour 0x00BBGGRR.
bool LireCouleur(const std::string& mot, TCouleur& couleur) {
  if (mot.size() != 6) return false;
  std::uint32_t rvb = 0;
  for (char c : mot) {
    const int v = std::isdigit(static_cast<unsigned char>(c))
                      ? c - '0'
                      : (std::isxdigit(static_cast<unsigned char>(c))
                             ? std::toupper(static_cast<unsigned char>(c)) - 'A' + 10
                             : -1);
    if (v < 0) return false;
    rvb = rvb << 4 | static_cast<std::uint32_t>(v);
  }
  // Swaps the red and blue bytes and leaves green in place: "F1F0FF" is read as 0xF1F0FF and
  // becomes 0x00FFF0F1.
  couleur = (rvb >> 16 & 0xFF) | (rvb & 0xFF00) | (rvb & 0xFF) << 16;
  return true;
}

// Accepts exactly as many colours as jeu.Couleurs holds, separated by any run of blanks. On false,
// jeu may already hold the first colours.
bool LireJeu(const std::string& nom, const std::string& valeur, TJeuxCouleurs& jeu) {
  jeu.Nom = nom;
  std::size_t i = 0, n = 0;
  while (true) {
    while (i < valeur.size() && std::isspace(static_cast<unsigned char>(valeur[i]))) ++i;
    if (i == valeur.size()) break;
    std::size_t f = i;
    while (f < valeur.size() && !std::isspace(static_cast<unsigned char>(valeur[f]))) ++f;
    // The count is tested before the index is used, so one colour too many is refused without
    // writing past the array.
    if (n == jeu.Couleurs.size() || !LireCouleur(valeur.substr(i, f - i), jeu.Couleurs[n]))
      return false;
    ++n;
    i = f;
  }
  return n == jeu.Couleurs.size();
}

bool NomDeJeuConnu(const THabillageFichier& h, const std::string& nom) {
  if (h.Jeu(nom)) return true;
  for (int n = 0; n < XeConstantes::NombreJeuxCouleurs; ++n)
    if (XeConstantes::JeuCouleurs(n).Nom == nom) return true;
  return false;
}

}  // namespace

// The pointer leads into Jeux, so it holds only until that vector is changed. The name must match
// in case too.
const TJeuxCouleurs* THabillageFichier::Jeu(std::string_view nom) const {
  for (const TJeuxCouleurs& j : Jeux)
    if (j.Nom == nom) return &j;
  return nullptr;
}

// Stops at the first error; habillage then keeps what the earlier lines gave.
bool Lire(std::string_view texteUtf8, THabillageFichier& habillage, std::string& erreur) {
  habillage = {};
  erreur.clear();
  const std::string texte = PagesDeCode::Utf8VersAnsi(texteUtf8);
  std::string section;
  int numero = 0;
  std::size_t debut = 0;
  // With <=, an empty text or one ending in a line feed yields a last empty line, which is
  // skipped; debut then passes the size and ends the loop.
  while (debut <= texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    // Trimming also removes the carriage return of a CRLF line end.
    const std::string ligne = Rogner(std::string_view(texte).substr(debut, fin - debut));
    debut = fin + 1;
    ++numero;
    if (ligne.empty() || ligne[0] == ';' || ligne[0] == '#') continue;
    if (ligne.front() == '[' && ligne.back() == ']') {
      // Kept in capitals, which is why the section names below are compared with capitals.
      section = MajusculesAnsi(Rogner(std::string_view(ligne).substr(1, ligne.size() - 2)));
      if (section != "JEUXCOULEURS" && section != "HABILLAGE0" && section != "HABILLAGE1" &&
          section != "IMAGES") {
        erreur = Traduction::TraduireFormat("WinHabillageSectionInconnue", numero,
                                            ligne.substr(1, ligne.size() - 2));
        return false;
      }
      continue;
    }
    // The first "=" separates, so a value may itself contain others.
    const std::size_t egal = ligne.find('=');
    if (egal == std::string::npos) {
      erreur = Traduction::TraduireFormat("WinHabillageLigneIncomprise", numero, ligne);
      return false;
    }
    const std::string nom = Rogner(std::string_view(ligne).substr(0, egal));
    const std::string valeur = Rogner(std::string_view(ligne).substr(egal + 1));
    if (nom.empty()) {
      erreur = Traduction::TraduireFormat("WinHabillageNomVide", numero);
      return false;
    }
    if (section.empty()) {
      erreur = Traduction::TraduireFormat("WinHabillageHorsSection", numero, ligne);
      return false;
    }
    if (section == "JEUXCOULEURS") {
      TJeuxCouleurs jeu;
      if (!LireJeu(nom, valeur, jeu)) {
        erreur = Traduction::TraduireFormat("WinHabillageCouleursInvalides", numero, nom);
        return false;
      }
      const auto meme = std::find_if(habillage.Jeux.begin(), habillage.Jeux.end(),
                                     [&](const TJeuxCouleurs& j) { return j.Nom == nom; });
      // A repeated set is replaced where it stands, so names stay unique and keep their first
      // position.
      if (meme != habillage.Jeux.end())
        *meme = jeu;
      else
        habillage.Jeux.push_back(jeu);
    } else if (section == "IMAGES") {
      habillage.Images[nom] = valeur;
    } else {
      // Only the two skin data sections reach this branch, since unknown sections and values
      // outside any section were refused above.
      if (MajusculesAnsi(nom) != "JEUCOULEURS") {
        erreur = Traduction::TraduireFormat("WinHabillageCleInconnue", numero, nom, section);
        return false;
      }
      habillage.JeuHabillage[section == "HABILLAGE0" ? 0 : 1] = valeur;
    }
  }
  // Checked once everything is read, so that [Habillage0] may name a set defined further down.
  for (std::size_t n = 0; n < habillage.JeuHabillage.size(); ++n) {
    const std::string& nom = habillage.JeuHabillage[n];
    if (!nom.empty() && !NomDeJeuConnu(habillage, nom)) {
      erreur = Traduction::TraduireFormat("WinHabillageJeuInconnu", nom, static_cast<int>(n));
      return false;
    }
  }
  return true;
}

std::string CheminImage(const std::string& fichierHabillage, const std::string& image) {
  if (image.empty() || image[0] == '/' || image[0] == ':') return image;
  // With "skins/a.skn", "images/b.png" becomes "skins/images/b.png"; a skin file given without a
  // folder leaves the picture's path unchanged.
  const std::size_t barre = fichierHabillage.find_last_of('/');
  return barre == std::string::npos ? image : fichierHabillage.substr(0, barre + 1) + image;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinHabillage
