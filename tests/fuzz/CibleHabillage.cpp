// The program's skin file, whatever its bytes, read by the program's
// reader: never a crash or a hang; a file refused says why, on which line;
// a file read gives colour sets that each have a name, and skin data whose
// sets exist; and what it gave, written again in the skin file's format,
// is read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Environnement.h"
#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinHabillage.h"
#include "framework/PagesDeCode.h"
#include "framework/XeConstantes.h"

namespace {

using namespace zem;

std::string Hexa(TCouleur couleur) {
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02X%02X%02X", couleur & 0xFF, couleur >> 8 & 0xFF,
                couleur >> 16 & 0xFF);
  return texte;
}

// The skin file that gives what was read, in UTF-8.
std::string Ecrire(const WinHabillage::THabillageFichier& h) {
  std::string t = "[JeuxCouleurs]\n";
  for (const TJeuxCouleurs& jeu : h.Jeux) {
    t += jeu.Nom + " =";
    for (TCouleur c : jeu.Couleurs) t += " " + Hexa(c);
    t += "\n";
  }
  for (std::size_t n = 0; n < h.JeuHabillage.size(); ++n)
    if (!h.JeuHabillage[n].empty())
      t += "[Habillage" + std::to_string(n) + "]\nJeuCouleurs = " + h.JeuHabillage[n] + "\n";
  t += "[Images]\n";
  for (const auto& [nom, fichier] : h.Images) t += nom + " = " + fichier + "\n";
  return PagesDeCode::AnsiVersUtf8(t);
}

bool Egaux(const WinHabillage::THabillageFichier& a, const WinHabillage::THabillageFichier& b) {
  if (a.Jeux.size() != b.Jeux.size() || a.JeuHabillage != b.JeuHabillage || a.Images != b.Images)
    return false;
  for (std::size_t n = 0; n < a.Jeux.size(); ++n)
    if (a.Jeux[n].Nom != b.Jeux[n].Nom || a.Jeux[n].Couleurs != b.Jeux[n].Couleurs) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const fuzz::TEntree entree(ModulesApp());
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  WinHabillage::THabillageFichier lu;
  std::string erreur;
  if (!WinHabillage::Lire(texte, lu, erreur)) {
    if (erreur.empty()) fuzz::Echouer("a skin file refused says why");
    return 0;
  }
  if (!erreur.empty()) fuzz::Echouer("a skin file read has no error", erreur);
  for (const TJeuxCouleurs& jeu : lu.Jeux)
    if (jeu.Nom.empty()) fuzz::Echouer("every colour set read has a name");
  for (const std::string& nom : lu.JeuHabillage)
    if (!nom.empty() && !lu.Jeu(nom)) {
      bool programme = false;
      for (int n = 0; n < XeConstantes::NombreJeuxCouleurs; ++n)
        programme = programme || XeConstantes::JeuCouleurs(n).Nom == nom;
      if (!programme) fuzz::Echouer("the skin data's colour sets exist", nom);
    }
  WinHabillage::THabillageFichier relu;
  const std::string ecrit = Ecrire(lu);
  if (!WinHabillage::Lire(ecrit, relu, erreur))
    fuzz::Echouer("what a skin file gave, written again, is read", erreur);
  if (!Egaux(lu, relu))
    fuzz::Echouer("what a skin file gave, written again, is read back the same", ecrit);
  return 0;
}
