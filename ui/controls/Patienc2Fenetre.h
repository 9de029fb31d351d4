#pragma once
// The screen side of the wait procedures of Patienc2: the plain wait window
// TPatience2 (a small borderless window with a picture and a text, which keeps
// the user from clicking elsewhere while the work runs), its installation in
// the four procedure variables, and the pictures that the program loads by
// name, writes on and draws centred.

#include <QImage>
#include <QLabel>

#include <cstdint>
#include <string>

#include "ui/controls/VclForme.h"
#include "ui/controls/graphpan.h"

namespace zem {

class TPatience2 : public TForme {
  Q_OBJECT

 public:
  explicit TPatience2(const std::string& Message, QWidget* parent = nullptr);
  ~TPatience2() override;

  QFrame* Panel1;
  QLabel* Texte;
  QLabel* Image1;

  // Shows the window and paints it at once; the other windows of the program
  // take no input until it hides.
  void FormShow();
  void FormHide();
};

namespace Patienc2 {

// Points the four procedure variables at the plain wait window.
void InstallerFenetresParDefaut();
// Runs the work under a plain wait window (hidden and freed on every path).
void ExecuterSousFenetre(const std::string& Message, const std::function<void()>& Travail);

enum class TClasseGraphique { Bitmap, Icone, Png, Jpeg };

// A picture of the program by name (whatever the case of its letters), of
// that class; a blank 2 x 2 picture when there is none (never an error).
QImage ChargerGraphiqueRessource(TClasseGraphique Classe, const std::string& NomRessource);
// True when the program has a picture of that name.
bool ExisteGraphiqueRessource(const std::string& NomRessource);
// Adds a picture to those ChargerGraphiqueRessource finds (besides the
// program's resources ":/images/<name>.png|.bmp|.ico|.jpg").
void EnregistrerGraphique(const std::string& NomRessource, const QImage& Image);

// Font styles of EcrireTexteSurGraphique.
inline constexpr int fsBold = 1;
inline constexpr int fsItalic = 2;
inline constexpr int fsUnderline = 4;
inline constexpr int fsStrikeOut = 8;
// Writes the text once, centred over the picture, with a transparent
// background.
void EcrireTexteSurGraphique(QImage& Graphique, const std::string& Texte,
                             const std::string& NomPolice, int Taille, TColor Couleur, int Style);
// Draws the picture centred horizontally in the rectangle (vertically too
// when it is lower than the rectangle, else at its top).
void DessinerGraphiqueCentre(const QImage& Graphique, QPainter& Canvas, const QRect& Rect);
// Where DessinerGraphiqueCentre puts a picture of that size.
QPoint PositionCentree(const QSize& Graphique, const QRect& Rect);

}  // namespace Patienc2
}  // namespace zem
