#pragma once
// The entry of a new guardian ("Création d'un responsable"): civility,
// name, first names, address, postal code, town, e-mail, three telephones,
// whether he receives the meetings' letters and SMS. The text fields offer
// the values the base's guardians already have. Once the name is left, the
// guardians matching it are offered (identification); taking one closes the
// entry at once with that guardian.

#include <cstdint>
#include <functional>

#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zem {

struct TSaisieResponsable;
class TXebsSkinButton;

class TFicheSaisieInfosResponsable : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // `exclu`: the student's other guardian, never offered.
  TFicheSaisieInfosResponsable(QWidget* owner, TSaisieResponsable& saisie, std::uint32_t exclu);
  QComboBox* CBCivilite;
  QComboBox* ComboBoxNom;
  QComboBox* ComboBoxPrenoms;
  QComboBox* ComboBoxAdresse1;
  QComboBox* ComboBoxAdresse2;
  QComboBox* ComboBoxCodePostal;
  QComboBox* ComboBoxVille;
  QComboBox* ComboBoxEMail;
  QLineEdit* MaskTel;
  QLineEdit* MaskPortable;
  QLineEdit* MaskAutreTelephone;
  QCheckBox* CheckBoxDestinataire;
  QCheckBox* CheckBoxSMS;
  TXebsSkinButton* BtnAnnuler;
  TXebsSkinButton* BtnValider;

  // The guardian identified (0 none).
  std::uint32_t Identifie() const { return identifie_; }
  // What leaving a text combo of that tag does (0 name ... 5 e-mail).
  void QuitterTexte(int tag);
  void QuitterVille();
  void QuitterTelephone(int tag);
  void CiviliteChange();
  void Actualiser();

 private:
  QComboBox* Combo(int tag) const;
  TSaisieResponsable& saisie_;
  std::uint32_t exclu_;
  std::uint32_t identifie_ = 0;
  bool remplissage_ = false;
};

namespace FicAffSaisieInfosResponsable {

// The entry run on the record (modified in place whatever the outcome): the
// guardian identified, created or found with the same key; 0 when not
// validated or refused.
std::uint32_t SaisirResponsable(TSaisieResponsable& saisie, std::uint32_t exclu);
// The entry itself (empty: the dialog), which tests replace: fills the
// record and says whether it was validated, with the guardian identified.
struct TServices {
  std::function<bool(TSaisieResponsable&, std::uint32_t exclu, std::uint32_t& identifie)> Saisir;
};
inline TServices Services;

void Initialiser();

}  // namespace FicAffSaisieInfosResponsable
}  // namespace zem
