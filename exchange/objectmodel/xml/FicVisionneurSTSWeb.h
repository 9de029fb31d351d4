#pragma once
// The viewer's dialog: the document to view and, for a document that is not
// an STS-Web import file, the import file associated with it. It sizes
// itself to what it shows: the option group only for a document that is
// not an import file.

#include <QWidget>

#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXebsSkinButton;
class TXebsSkinEdit;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TVisionneurSTSWeb;

class TFicheVisionneurSTSWeb : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheVisionneurSTSWeb(QWidget* owner = nullptr);

  std::string Document() const;
  void SetDocument(const std::string& chemin);
  std::string FichierAssocie() const;
  void SetFichierAssocie(const std::string& chemin);
  bool OptionVisible() const;
  bool ParcourirAssocierActif() const;

  // What the dialog does when it is shown.
  void FormShow();
  void EditPathChange();
  void CheckBoxAssocierMouseUp();
  void EditPathAssocierChange();
  void BtnParcourirClick();
  void BtnParcourirAssocierClick();
  void BtnVisionnerClick();
  void ActualiserBoutonVisionner();
  void Disposer();

  QWidget* PanelCommun;
  QLabel* LabelChoisir;
  TXebsSkinButton* BtnParcourir;
  TXebsSkinEdit* EditPath;
  TXeSkinGroupBox* GroupBoxOption;
  QLabel *LabelVerification, *LabelInfoOption, *LabelChoisirImport;
  TXebsSkinButton* BtnParcourirAssocier;
  TXebsSkinEdit* EditPathAssocier;
  TXeSkinCheckBox* CheckBoxAssocier;
  QWidget* PanelBouton;
  TXebsSkinButton *BtnVisionner, *BtnAnnuler;

  bool EstImport = false;

 protected:
  void showEvent(QShowEvent* e) override;
};

namespace FicVisionneurSTSWeb {

// The program's file-open dialog in its least form: its filter, title and an
// existing file required; the chosen path, or empty when cancelled.
std::string ChoisirFichierAOuvrir(const std::string& filtre, const std::string& extension,
                                  const std::string& titre, const std::string& legendeOK);

// The dialog run for the viewer (the viewer's hook).
bool ChoisirDocuments(TVisionneurSTSWeb& visionneur);

void Initialiser();

}  // namespace FicVisionneurSTSWeb
}  // namespace zem
