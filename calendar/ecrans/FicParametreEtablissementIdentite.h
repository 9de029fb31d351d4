#pragma once
// The identity page of the settings: for the main establishment (and the
// second one of a base that holds two), its name, national number, address,
// postal code, town, académie (with its holiday zone), département,
// telephone and fax numbers and type. Each field is written as soon as it is
// left; a postal code also gives the département and the académie.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

class QResizeEvent;
class QScrollArea;

namespace zem {

class TXeFlatBoutonImage;
class TXebsSkinButton;

class TFicheParametreEtablissementIdentite : public TXeSkinFrame {
  Q_OBJECT

 public:
  TFicheParametreEtablissementIdentite(QWidget* owner, std::uint32_t etablissement,
                                       const std::string& titre);

  // The entry fields by their tag (1 to 11; 7, the zone, only shows).
  enum TTag {
    TagNom = 1,
    TagNumero,
    TagAdresse1,
    TagAdresse2,
    TagCodePostal,
    TagVille,
    TagZone,
    TagDepartement,
    TagTelSecretariat,
    TagTelScolarite,
    TagFax,
    NombreTags = TagFax
  };
  QLabel* ZemPanelTitre;
  std::array<QLineEdit*, NombreTags + 1> Edits{};  // index = tag; 0 unused
  QComboBox* CBTypeEtablissement;
  // The type chosen in the selection pop-up, whose "Nouveau" opens the
  // list of the types.
  TXeFlatBoutonImage* BtnTypeEtablissement;
  QComboBox* ComboBoxAcademie;
  // Shown only in a base of two establishments: this one's data go into
  // the other, then the settings show the page again and the main window
  // the subjects.
  TXebsSkinButton* BtnTransfert;

  std::uint32_t Etablissement() const { return etablissement_; }
  // The text of a field entered (it is refused with a message when the
  // base does not take it, and the field shows the stored value again).
  bool SaisirChamp(int tag, const std::string& texte);
  void CBTypeEtablissementChange(int indice);
  void BtnTypeEtablissementClick();
  void ComboBoxAcademieChange(int indice);
  void BtnTransfertClick();
  void Afficher();

 private:
  std::string Valeur(int tag) const;
  void AppliquerAcademie(int academie);
  std::uint32_t etablissement_;
  std::vector<std::uint32_t> genres_;
};

// The page: one identity per establishment of the base.
class TFrameParametreContainerEtablissementIdentite : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameParametreContainerEtablissementIdentite(QWidget* owner = nullptr);
  std::vector<TFicheParametreEtablissementIdentite*> Fiches;
  QScrollArea* Defilement = nullptr;
  QWidget* Zone = nullptr;  // the establishments' frames, in the scrolling zone

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

namespace FicParametreEtablissementIdentite {
void Initialiser();
}

}  // namespace zem
