/*
 * Runs a modal form for entering a guardian and turns the result into a guardian number.
 * SaisirResponsable opens the form on the caller's record. The field handlers write each value
 * into that record as soon as a field is left, and most then call Actualiser, which redraws the
 * widgets from it. Leaving the name may identify an existing guardian, which closes the form as if
 * validated. A small integer tag links each text combo to its record field, and several functions
 * share that numbering.
 */
#include "ui/groups/FicAffSaisieInfosResponsable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <set>
#include <string>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinVille.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/FicAffIdentificationResponsable.h"
#include "ui/groups/WinSaisieResponsable.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace S = WinSaisieResponsable;

// The keys must match the strings given to Traduire in the constructor.
const Traduction::TTexte TextesSaisieInfosResponsable[] = {
    {"FicAffSaisieInfosResponsableTitre", "Création d'un responsable"},
    {"FicAffSaisieInfosResponsableCivilite", "* Civilité"},
    {"FicAffSaisieInfosResponsableNom", "* Nom"},
    {"FicAffSaisieInfosResponsablePrenoms", "* Prénoms"},
    {"FicAffSaisieInfosResponsableAdresse", "Adresse"},
    {"FicAffSaisieInfosResponsableCodePostal", "Code postal"},
    {"FicAffSaisieInfosResponsableVille", "Ville"},
    {"FicAffSaisieInfosResponsableEMail", "Courriel"},
    {"FicAffSaisieInfosResponsableTel", "Tél. fixe"},
    {"FicAffSaisieInfosResponsablePortable", "Tel. portable"},
    {"FicAffSaisieInfosResponsableAutreTel", "Tel Bureau"},
    {"FicAffSaisieInfosResponsableDestinataire", "Destinataire des convocations"},
    {"FicAffSaisieInfosResponsableSMS", "SMS"},
    {"FicAffSaisieInfosResponsableObligatoire", "(*) Saisie obligatoire."},
    {"FicAffSaisieInfosResponsableValider", "Valider"},
    {"FicAffSaisieInfosResponsableAnnuler", "Annuler"},
    {"FicAffSaisieInfosResponsableCreationImpossible", "Création impossible"},
    {"FicAffSaisieInfosResponsableChampsObligatoires",
     "La civilité, le nom et les prénoms du responsable doivent être saisis."},
};

// The distinct values of a guardian field, sorted: the combos' known values.
std::vector<std::string> ValeursConnues(int tag) {
  // The set both sorts and removes duplicates: Durand, Blanc, Durand comes out as Blanc, Durand.
  std::set<std::string> v;
  WinResponsable::ParcourirResponsables(WinResponsable::IndexCle, [&] {
    const TResponsable& r = *WinResponsable::Unite().Tampon();
    switch (tag) {
      case 0: v.insert(r.Nom.str()); break;
      case 1: v.insert(r.Prenoms.str()); break;
      case 2: v.insert(r.Adresse1.str()); break;
      case 3: v.insert(r.Adresse2.str()); break;
      case 4: v.insert(r.CodePostal.str()); break;
      default: v.insert(r.EMail.str()); break;
    }
    return false;
  });
  // Guardians with a blank field leave one empty entry, which would show as a blank row in the
  // drop-down.
  v.erase(std::string());
  return {v.begin(), v.end()};
}

}  // namespace

TFicheSaisieInfosResponsable::TFicheSaisieInfosResponsable(QWidget* owner,
                                                           TSaisieResponsable& saisie,
                                                           std::uint32_t exclu)
    : TXeSkinFormArrondie(owner), saisie_(saisie), exclu_(exclu) {
  setObjectName(QStringLiteral("FicheSaisieInfosResponsable"));
  SetCaption(Traduire("FicAffSaisieInfosResponsableTitre"));
  QWidget* c = Client();
  auto* g = new QGridLayout(c);
  int ligne = 0;
  // Puts a caption and its widget on the current row, then moves to the next. Widgets without a
  // caption advance ligne themselves.
  const auto rangee = [&](const char* cle, QWidget* w) {
    g->addWidget(new QLabel(VersQString(Traduire(cle)), c), ligne, 0);
    g->addWidget(w, ligne++, 1);
  };
  CBCivilite = new QComboBox(c);
  CBCivilite->setObjectName(QStringLiteral("CBCivilite"));
  rangee("FicAffSaisieInfosResponsableCivilite", CBCivilite);
  // The tag chosen here must agree with Combo, ValeursConnues, the valeurs array and QuitterTexte:
  // 0 name, 1 first names, 2 and 3 address lines, 4 postcode, 5 e-mail.
  const auto combo = [&](const char* nom, int tag, int longueur) {
    auto* cb = new QComboBox(c);
    cb->setObjectName(VersQString(nom));
    cb->setEditable(true);
    // Otherwise Qt would add the typed text to the list when Enter is pressed; the list holds only
    // values read from the guardians.
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->lineEdit()->setMaxLength(longueur);
    // Typed text is taken when editing ends, a picked row at once through activated. Both lead to
    // the same handler.
    connect(cb->lineEdit(), &QLineEdit::editingFinished, this, [this, tag] { QuitterTexte(tag); });
    connect(cb, qOverload<int>(&QComboBox::activated), this, [this, tag] { QuitterTexte(tag); });
    return cb;
  };
  ComboBoxNom = combo("ComboBoxNom", 0, 20);
  rangee("FicAffSaisieInfosResponsableNom", ComboBoxNom);
  ComboBoxPrenoms = combo("ComboBoxPrenoms", 1, 25);
  rangee("FicAffSaisieInfosResponsablePrenoms", ComboBoxPrenoms);
  ComboBoxAdresse1 = combo("ComboBoxAdresse1", 2, 25);
  rangee("FicAffSaisieInfosResponsableAdresse", ComboBoxAdresse1);
  ComboBoxAdresse2 = combo("ComboBoxAdresse2", 3, 25);
  g->addWidget(ComboBoxAdresse2, ligne++, 1);
  ComboBoxCodePostal = combo("ComboBoxCodePostal", 4, 5);
  rangee("FicAffSaisieInfosResponsableCodePostal", ComboBoxCodePostal);
  ComboBoxVille = new QComboBox(c);
  ComboBoxVille->setObjectName(QStringLiteral("ComboBoxVille"));
  ComboBoxVille->setEditable(true);
  ComboBoxVille->setInsertPolicy(QComboBox::NoInsert);
  // The city has its own handler because the record keeps a city number, not the text.
  connect(ComboBoxVille->lineEdit(), &QLineEdit::editingFinished, this, [this] { QuitterVille(); });
  rangee("FicAffSaisieInfosResponsableVille", ComboBoxVille);
  ComboBoxEMail = combo("ComboBoxEMail", 5, 50);
  rangee("FicAffSaisieInfosResponsableEMail", ComboBoxEMail);
  // These tags are separate from the combos' ones: 0 mobile, 1 landline, 2 the other telephone, as
  // QuitterTelephone reads them.
  const auto telephone = [&](const char* nom, int tag) {
    auto* e = new QLineEdit(c);
    e->setObjectName(VersQString(nom));
    e->setMaxLength(17);
    connect(e, &QLineEdit::editingFinished, this, [this, tag] { QuitterTelephone(tag); });
    return e;
  };
  MaskTel = telephone("MaskTel", 1);
  rangee("FicAffSaisieInfosResponsableTel", MaskTel);
  MaskPortable = telephone("MaskPortable", 0);
  rangee("FicAffSaisieInfosResponsablePortable", MaskPortable);
  MaskAutreTelephone = telephone("MaskAutreTelephone", 2);
  rangee("FicAffSaisieInfosResponsableAutreTel", MaskAutreTelephone);
  CheckBoxDestinataire =
      new QCheckBox(VersQString(Traduire("FicAffSaisieInfosResponsableDestinataire")), c);
  CheckBoxDestinataire->setObjectName(QStringLiteral("CheckBoxDestinataire"));
  g->addWidget(CheckBoxDestinataire, ligne++, 1);
  CheckBoxSMS = new QCheckBox(VersQString(Traduire("FicAffSaisieInfosResponsableSMS")), c);
  CheckBoxSMS->setObjectName(QStringLiteral("CheckBoxSMS"));
  g->addWidget(CheckBoxSMS, ligne++, 1);
  // clicked fires for user action only, so the setChecked calls in Actualiser do not write back
  // into the record.
  connect(CheckBoxDestinataire, &QCheckBox::clicked, this,
          [this](bool b) { saisie_.Destinataire = b; });
  connect(CheckBoxSMS, &QCheckBox::clicked, this, [this](bool b) { saisie_.AvecSMS = b; });
  // ligne is not advanced here, so the note shares its row with the buttons.
  g->addWidget(new QLabel(VersQString(Traduire("FicAffSaisieInfosResponsableObligatoire")), c),
               ligne, 0);
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicAffSaisieInfosResponsableAnnuler"));
  BtnAnnuler->ModalResult = 2;
  BtnAnnuler->Cancel = true;
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicAffSaisieInfosResponsableValider"));
  // SaisirResponsable accepts only the result 1; Cancel gives 2.
  BtnValider->ModalResult = 1;
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(BtnAnnuler);
  boutons->addWidget(BtnValider);
  g->addLayout(boutons, ligne++, 1);
  connect(CBCivilite, qOverload<int>(&QComboBox::activated), this, [this] { CiviliteChange(); });
  // The height follows the rows laid out: ligne is 14 here, giving 40 + 28 * 14 = 432.
  SetClientSize(420, 40 + 28 * ligne);
  // Must come after all the widgets are created, since it fills the combos and sets the button and
  // check boxes.
  Actualiser();
  BtnAnnuler->setFocus();
}

QComboBox* TFicheSaisieInfosResponsable::Combo(int tag) const {
  switch (tag) {
    case 0: return ComboBoxNom;
    case 1: return ComboBoxPrenoms;
    case 2: return ComboBoxAdresse1;
    case 3: return ComboBoxAdresse2;
    case 4: return ComboBoxCodePostal;
    default: return ComboBoxEMail;
  }
}

// Redraws the form from the record. Once a guardian has been identified there is nothing left to
// enter, so it closes the form with the validated result instead, even if mandatory fields are
// empty.
void TFicheSaisieInfosResponsable::Actualiser() {
  if (identifie_ != 0) {
    SetModalResult(1);
    return;
  }
  // Filling the combos can emit signals; while this flag is set, the text, city and title handlers
  // return without touching the record.
  remplissage_ = true;
  BtnValider->setEnabled(saisie_.Civilite > 0 && !saisie_.Nom.empty() && !saisie_.Prenoms.empty());
  FicAffIdentificationResponsable::RemplirCivilites(CBCivilite, saisie_.Civilite);
  // Indexed by tag, so the order must follow Combo.
  const std::string valeurs[] = {saisie_.Nom.str(),      saisie_.Prenoms.str(),
                                 saisie_.Adresse1.str(), saisie_.Adresse2.str(),
                                 saisie_.CodePostal.str(), saisie_.EMail.str()};
  for (int tag = 0; tag < 6; ++tag) {
    QComboBox* cb = Combo(tag);
    cb->clear();
    for (const std::string& v : ValeursConnues(tag)) cb->addItem(VersQString(v));
    // Adding rows to an empty combo selects the first one. Deselecting clears the edit text, so
    // the record's text is set afterwards; it need not be among the known values.
    cb->setCurrentIndex(-1);
    cb->setEditText(VersQString(valeurs[tag]));
  }
  ComboBoxVille->clear();
  int item = -1;
  for (const std::uint32_t v : S::VillesParNom()) {
    // The count before the row is added is that row's index: for the third city it is 2. With no
    // match, item stays at -1 and nothing is selected.
    if (v == saisie_.Ville) item = ComboBoxVille->count();
    ComboBoxVille->addItem(VersQString(WinVille::LibelleVille(v)), v);
  }
  ComboBoxVille->setCurrentIndex(saisie_.Ville != 0 ? item : -1);
  CheckBoxDestinataire->setChecked(saisie_.Destinataire);
  CheckBoxSMS->setChecked(saisie_.AvecSMS);
  remplissage_ = false;
}

// Stores the combo's text in the field for that tag, then refreshes, which also re-evaluates the
// Validate button.
void TFicheSaisieInfosResponsable::QuitterTexte(int tag) {
  if (remplissage_) return;
  const std::string t = DepuisQString(Combo(tag)->currentText());
  switch (tag) {
    case 0: saisie_.Nom = t; break;
    case 1: saisie_.Prenoms = t; break;
    case 2: saisie_.Adresse1 = t; break;
    case 3: saisie_.Adresse2 = t; break;
    case 4: saisie_.CodePostal = t; break;
    default: saisie_.EMail = t; break;
  }
  // Only the name starts the search for an existing guardian, after it has been stored, so the
  // comparison sees the new value. A non-zero identifie_ prevents a second search and makes the
  // following Actualiser close the form.
  if (tag == 0 && identifie_ == 0 && S::ExisteResponsableCorrespondant(saisie_, exclu_))
    identifie_ = FicAffIdentificationResponsable::IdentifierResponsable(saisie_, exclu_);
  Actualiser();
}

void TFicheSaisieInfosResponsable::QuitterVille() {
  if (remplissage_) return;
  const std::string t = DepuisQString(ComboBoxVille->currentText().trimmed());
  if (t.empty()) return;
  const std::uint32_t v = S::VilleDuTexte(t);
  // Zero means the text matched no city; the number already held is then kept.
  if (v != 0) saisie_.Ville = v;
}

// Stores the normalised number without a refresh, since telephones play no part in enabling
// Validate.
void TFicheSaisieInfosResponsable::QuitterTelephone(int tag) {
  const QLineEdit* e = tag == 0 ? MaskPortable : tag == 1 ? MaskTel : MaskAutreTelephone;
  const ShortString<20> t = WinResponsable::NormaliserTelephone(DepuisQString(e->text()));
  if (tag == 0) saisie_.TelephonePortable = t;
  else if (tag == 1)
    saisie_.Telephone = t;
  else
    saisie_.AutreTelephone = t;
}

// Reads the title from the selected item and refreshes, as a title is one of the three conditions
// for validating, then moves on to the name.
void TFicheSaisieInfosResponsable::CiviliteChange() {
  if (remplissage_) return;
  saisie_.Civilite = FicAffIdentificationResponsable::CiviliteDeLItem(CBCivilite);
  Actualiser();
  ComboBoxNom->setFocus();
}

namespace FicAffSaisieInfosResponsable {

// Returns the guardian's number, or 0 when the entry is cancelled. The handlers write as the user
// goes, so the caller's record may have changed even then.
std::uint32_t SaisirResponsable(TSaisieResponsable& saisie, std::uint32_t exclu) {
  std::uint32_t identifie = 0;
  bool valide;
  // An installed service replaces the form entirely and must report through identifie the guardian
  // it recognised, leaving 0 if none.
  if (Services.Saisir) {
    valide = Services.Saisir(saisie, exclu, identifie);
  } else {
    TFicheSaisieInfosResponsable fiche(FenetreDeRattachement(), saisie, exclu);
    valide = fiche.ShowModal() == 1;
    identifie = fiche.Identifie();
  }
  if (!valide) return 0;
  // A non-zero identifie designates an existing guardian; with 0 the record alone is passed on to
  // be resolved.
  return S::ResponsableDeLaSaisie(saisie, identifie);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesSaisieInfosResponsable);
  // Saisir may stay empty: SaisirResponsable then opens the form above.
  Crochets::Declarer("FicAffSaisieInfosResponsable::Services", "zem_ui_groups_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, Saisir)});
}

}  // namespace FicAffSaisieInfosResponsable
}  // namespace zem
