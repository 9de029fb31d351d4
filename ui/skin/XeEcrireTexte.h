#pragma once
// Fitting texts to a width: a text cut at its end with a suffix ("..."), a
// path shortened in its middle, the width of a text in a font.

#include <QFont>

#include <string>

namespace zem {

class TCanevas;

class TXeEcrireTexte {
 public:
  // One rule under three names and argument orders: nothing for an empty
  // text or without a canvas; an empty text for a width of 0 or less;
  // otherwise the last characters go, the suffix following what is left,
  // until the text is narrower than the width in the canvas's font; when no
  // character is left the text stays whole.
  static void AjusterALaLargeur(std::string& Texte, const TCanevas* Canevas,
                                const std::string& Suffixe, int Largeur);
  static void TronquerTexte(std::string& Texte, const TCanevas* Canevas, const std::string& Suffixe,
                            int Largeur);
  static void Tronquer(std::string& Texte, const TCanevas* Canevas, int Largeur,
                       const std::string& Suffixe);
};

class TXeRetaillageObjet {
 public:
  // The width of a text in a font, in pixels.
  static int LargeurTexte(const QFont& Police, const std::string& Texte);
};

namespace XeEcrireTexte {

// A path narrower than the width in the font: whole when it fits, else its
// first folders give way to "..." one by one after the root ("/.../b/c.ZEM"),
// then the root too (".../c.ZEM"), then the file name is cut at its end.
std::string RaccourcirChemin(const std::string& Chemin, const QFont& Police, int Largeur);

}  // namespace XeEcrireTexte
}  // namespace zem
