#pragma once
// The web publication page of the settings: the folder the web pages are
// written into and their root file, and the choice of another root file.

#include <QLabel>
#include <QPushButton>
#include <string>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFrameParametrePreferencesHTML : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameParametrePreferencesHTML(QWidget* owner = nullptr);

  QLabel* LabelRepertoire;
  QLabel* LabelFichierRacine;
  QPushButton* BtnModifier;

  void Rafraichir();
  // Another root file chosen (a full path): the publication copied or moved
  // beside it and the file kept in the base's parameters; false when it is
  // the same, not an HTML page, or the publication could not follow it.
  bool ChoisirFichierRacine(const std::string& fichier);
  void BtnModifierClick();
};

namespace FrameParametrePreferencesHTML {

// Where the web publication of the current base writes: the folder of its
// stored root file, or, when none is stored, a folder beside the base named
// after it ("Cours_Html" for "Cours.ZEM"); and the root file, the stored
// one or "index.html" of that folder.
struct TCheminsPublication {
  std::string Dossier;
  std::string FichierRacine;
};
TCheminsPublication CheminsPublication();

void Initialiser();

}  // namespace FrameParametrePreferencesHTML
}  // namespace zem
