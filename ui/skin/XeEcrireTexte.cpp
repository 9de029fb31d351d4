/*
 * Shortens texts and paths until their measured width is strictly below a limit. The cutting
 * functions that take a canvas share one loop. The path function drops whole folders first and
 * falls back on that loop when even the file name alone is too wide. Its own tries are measured
 * with the font's metrics, the loop's with the canvas.
 */
#include "ui/skin/XeEcrireTexte.h"

#include <QFontMetrics>

#include <vector>

#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

void TXeEcrireTexte::AjusterALaLargeur(std::string& Texte, const TCanevas* Canevas,
                                       const std::string& Suffixe, int Largeur) {
  if (Texte.empty() || !Canevas) return;
  if (Largeur <= 0) {
    Texte.clear();
    return;
  }
  std::string copie = Texte, candidat = Texte;
  // The suffix is joined after each removal, so it counts in the width. At 10 pixels a character,
  // "ABCDEF" in 60 pixels with "..." becomes "AB...", because "ABC..." is exactly 60 and still too
  // wide.
  while (!copie.empty() && Canevas->LargeurTexte(candidat) >= Largeur) {
    copie.pop_back();
    candidat = copie + Suffixe;
  }
  if (!copie.empty()) Texte = candidat;
}

void TXeEcrireTexte::TronquerTexte(std::string& Texte, const TCanevas* Canevas,
                                   const std::string& Suffixe, int Largeur) {
  AjusterALaLargeur(Texte, Canevas, Suffixe, Largeur);
}

void TXeEcrireTexte::Tronquer(std::string& Texte, const TCanevas* Canevas, int Largeur,
                              const std::string& Suffixe) {
  AjusterALaLargeur(Texte, Canevas, Suffixe, Largeur);
}

int TXeRetaillageObjet::LargeurTexte(const QFont& Police, const std::string& Texte) {
  return QFontMetrics(Police).horizontalAdvance(VersQString(Texte));
}

namespace XeEcrireTexte {

std::string RaccourcirChemin(const std::string& Chemin, const QFont& Police, int Largeur) {
  const auto tient = [&](const std::string& t) {
    return TXeRetaillageObjet::LargeurTexte(Police, t) < Largeur;
  };
  if (tient(Chemin)) return Chemin;
  // The root, the folders, the file name.
  const std::string racine = !Chemin.empty() && Chemin[0] == '/' ? "/" : "";
  std::vector<std::string> parties;
  std::string partie;
  for (std::size_t i = racine.size(); i < Chemin.size(); ++i) {
    if (Chemin[i] == '/') {
      parties.push_back(partie);
      partie.clear();
    } else {
      partie += Chemin[i];
    }
  }
  const std::string fichier = partie;
  // For "/a/b/c.ZEM" the folders are a and b: start 1 tries "/.../b/c.ZEM", start 2 "/.../c.ZEM".
  // A path without folders skips this loop.
  for (std::size_t debut = 1; debut <= parties.size(); ++debut) {
    std::string t = racine + ".../";
    for (std::size_t i = debut; i < parties.size(); ++i) t += parties[i] + "/";
    t += fichier;
    if (tient(t)) return t;
  }
  std::string t = ".../" + fichier;
  if (tient(t)) return t;
  TCanevasPeintre mesure;
  mesure.Police = Police;
  // For a width of 0 or less this empties the result.
  TXeEcrireTexte::AjusterALaLargeur(t, &mesure, "...", Largeur);
  return t;
}

}  // namespace XeEcrireTexte
}  // namespace zem
