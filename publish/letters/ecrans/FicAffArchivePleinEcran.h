#pragma once
// One letter of the archive of letters sent, in a large window: printed
// again as it was sent ("Réimprimer une copie"), or changed, then printed and
// archived as a new letter to the same addressee ("Imprimer et archiver").
// A changed letter can only be archived: the reprint is refused once the
// text changes. "Annuler" prints and archives nothing, and the letter's file
// stays as it was.
//
// The opener makes the archive row of the letter the current row of the
// archive rows' table: the new letter takes that row's addressee, kind,
// category, template and comment.

#include <functional>
#include <memory>
#include <string>

#include "publish/letters/ecrans/XeEditeurCourrier.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QPainter;
class QToolBar;

namespace zem {

class TWinCourrier;
class TXebsSkinButton;
class TXebsSkinScrollBar;
class TXeFlatBoutonImage;

class TFicheArchivePleinEcran : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheArchivePleinEcran(QWidget* owner = nullptr);
  ~TFicheArchivePleinEcran() override;

  QWidget* PanelBouton;
  QWidget* PanelBtnImprimer;
  TXebsSkinButton* BtnImprimerArchiver;
  TXebsSkinButton* BtnReImprimer;
  TXebsSkinButton* BtnAnnuler;
  // The letters' editor; its bar holds the letter's own buttons.
  TXeEditeurCourrier* Editeur;
  QToolBar* WPToolBar1;
  TXeFlatBoutonImage* SBCadreAdresse;
  TXeFlatBoutonImage* FlatABC;
  QCheckBox* CheckBoxEnteteEtablissement;
  TRegleCourrier* WPRuler1;
  TRegleCourrier* WPVertRuler1;
  QWidget* PaneContainer;
  TEditeurCourrier* WPRichText1;
  TXebsSkinScrollBar* HorzScrollBar;
  TXebsSkinScrollBar* VertScrollBar;

  TWinCourrier& Lettre() { return *lettre_; }
  // The letter file (an archive name is looked for in the sent-letters
  // folder); false, the editor left empty, when it does not load.
  bool Charger(const std::string& nom);
  bool Archiver() const { return archiver_; }

  void FormShow();
  // Once the window is closed: on OK, the letter archived (when asked) and
  // printed.
  void FormClose(int resultat);
  void BtnImprimerArchiverClick();
  void WPRichText1Change();
  void CheckBoxEnteteEtablissementClick();
  void SBCadreAdresseClick();
  void FlatABCClick();
  void WPRichText1PaintWatermark(QPainter& toile);

 private:
  std::unique_ptr<TWinCourrier> lettre_;
  bool archiver_ = false;
  // While the letter is loaded and laid out, its changes are not the user's.
  bool chargement_ = false;
};

namespace FicAffArchivePleinEcran {

// A letter's marks on its editor (the address window's frame, the
// letterhead), as its header asks, placed on the page the editor shows.
void DessinerMarques(QPainter& toile, const TEditeurCourrier& editeur, const TWinCourrier& lettre);

// The letter of that file opened in the window, shown modally; the
// window's work done when it closes.
void OuvrirPleinEcran(const std::string& nomFichier);
// The new sent letter of "Imprimer et archiver", from the current archive
// row and the new file's name: false when no record was made (its file is
// kept and printed all the same).
bool AjouterCourrierDeLaLigneCourante(const std::string& nomFichier);

void Initialiser();

}  // namespace FicAffArchivePleinEcran
}  // namespace zem
