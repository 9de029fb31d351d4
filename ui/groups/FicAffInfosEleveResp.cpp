/*
 * Shows the two guardians of the first selected student side by side, with a box below for
 * separate parent-teacher meetings, and lets the user edit, create or remove them. Rafraichir
 * loads the student's data into donnees_ and Afficher copies it to the controls. The handlers take
 * the guardian from donnees_ at the time of the signal, write the change to the model at once and,
 * apart from the SMS box, call Rafraichir again. The flag remplissage_ is raised while controls
 * are filled, so that the handlers ignore it. Attacher builds the form and lends its panel to a
 * host; Detacher takes the panel back and lets the form go.
 */
#include "ui/groups/FicAffInfosEleveResp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinEleve.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/FicAffIdentificationResponsable.h"
#include "ui/groups/FicAffInfosEleveIdent.h"
#include "ui/groups/FicAffSaisieInfosResponsable.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/groups/WinSaisieResponsable.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace I = WinInfosEleve;
using I::TChampResponsable;

// Pairs of key and French text, registered by Initialiser. The %s in FicAffInfosEleveRespCB
// receives the student's name through Format in Rafraichir; FicAffInfosEleveRespCB2 is the wording
// used when no student is selected.
const Traduction::TTexte TextesInfosEleveResp[] = {
    {"FicAffInfosEleveRespRencParentProf", "Rencontres parents-professeurs"},
    {"FicAffInfosEleveRespPremResp", "Premier responsable"},
    {"FicAffInfosEleveRespSecResp", "Second responsable"},
    {"FicAffInfosEleveRespNom", "Nom"},
    {"FicAffInfosEleveRespPrenoms", "Prénoms"},
    {"FicAffInfosEleveRespAdresse", "Adresse"},
    {"FicAffInfosEleveRespCodePostal", "Code postal"},
    {"FicAffInfosEleveRespVille", "Ville"},
    {"FicAffInfosEleveRespEmail", "Courriel"},
    {"FicAffInfosEleveRespTelPortable", "Portable"},
    {"FicAffInfosEleveRespAutreTelephone", "Autre tél."},
    {"FicAffInfosEleveRespTel", "Téléphone"},
    {"FicAffInfosEleveRespDestinataire", "Destinataire des courriers liés aux rencontres."},
    {"FicAffInfosEleveRespSMS", "SMS"},
    {"FicAffInfosEleveRespRepercution",
     "Les modifications apportées à ce responsable seront répercutées sur tous les frères et "
     "soeurs :"},
    {"FicAffInfosEleveRespCreer", "Créer un responsable"},
    {"FicAffInfosEleveRespSupprimer", "Supprimer ce responsable"},
    {"FicAffInfosEleveRespCivilite", "Civilité"},
    {"FicAffInfosEleveRespCB", "Une rencontre pour chacun des responsables de %s"},
    {"FicAffInfosEleveRespCB2", "Une rencontre pour chacun des responsables"},
    {"FicAffInfosEleveRespConfirmerSuppressionResp",
     "Voulez-vous retirer ce responsable de l'élève ?"},
    {"FicAffInfosEleveRespChampObligatoire", "Champ obligatoire"},
    {"FicAffInfosEleveRespPourSupprimer",
     "Le nom et les prénoms d'un responsable ne peuvent pas être vides."},
    {"FicAffInfosEleveRespPourRemplacer",
     "Pour retirer ce responsable, utilisez le bouton sous sa fiche."},
};

// Raised before the form is constructed and lowered by Detacher and Finaliser. EstAttache also
// wants Fiche to be set, so this flag alone does not mean that a form exists.
bool attacheResp = false;

}  // namespace

// PanelEleveResp has to exist before Construire runs, since the group boxes and buttons are
// created as its children.
TFicheAffichageInfosEleveResp::TFicheAffichageInfosEleveResp(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageInfosEleveResp"));
  PanelInfosEleveResp = new QWidget(this);
  PanelInfosEleveResp->setObjectName(QStringLiteral("PanelInfosEleveResp"));
  auto* racine = new QVBoxLayout(PanelInfosEleveResp);
  racine->setContentsMargins(5, 5, 5, 5);
  PanelEleveResp = new QWidget(PanelInfosEleveResp);
  PanelEleveResp->setObjectName(QStringLiteral("PanelEleveResp"));
  PanelEleveResp->setMaximumWidth(640);
  racine->addWidget(PanelEleveResp);
  auto* deux = new QHBoxLayout(PanelEleveResp);
  deux->setContentsMargins(0, 0, 0, 0);
  remplissage_ = true;
  for (int n = 0; n < 2; ++n) {
    // Construire fills Resp[n], so it must come before the column is laid out. The button goes
    // under the group box, not inside it: with no guardian the box is disabled, yet the button
    // must stay usable to create one.
    Construire(n);
    auto* colonne = new QVBoxLayout;
    colonne->addWidget(Resp[n].ZemPanelResp, 1);
    colonne->addWidget(Resp[n].BtnSaisirResponsable);
    deux->addLayout(colonne, 1);
  }
  PanelComboRencontre =
      new QGroupBox(VersQString(Traduire("FicAffInfosEleveRespRencParentProf")), PanelInfosEleveResp);
  PanelComboRencontre->setObjectName(QStringLiteral("PanelComboRencontre"));
  PanelComboRencontre->setMaximumWidth(640);
  auto* r = new QVBoxLayout(PanelComboRencontre);
  CheckBoxRencontre = new QCheckBox(PanelComboRencontre);
  CheckBoxRencontre->setObjectName(QStringLiteral("CheckBoxRencontre"));
  r->addWidget(CheckBoxRencontre);
  racine->addWidget(PanelComboRencontre);
  racine->addStretch(1);
  // Qt emits clicked for a user's action and not for setChecked, so a refresh does not come back
  // here. Rafraichir then shows the state the model really holds.
  connect(CheckBoxRencontre, &QCheckBox::clicked, this, [this](bool coche) {
    if (remplissage_ || donnees_.Eleve == 0) return;
    I::ModifierRencontresSeparees(donnees_.Eleve, coche);
    Rafraichir();
  });
  remplissage_ = false;
}

// The comparison matters because Detacher frees the form later: if Attacher has stored a new form
// in the meantime, the end of the old one must not clear the pointer to it.
TFicheAffichageInfosEleveResp::~TFicheAffichageInfosEleveResp() {
  if (FicAffInfosEleveResp::Fiche == this) FicAffInfosEleveResp::Fiche = nullptr;
}

// Builds the block of index n, 0 or 1. The handlers capture the index and not a guardian, so the
// same controls keep working when another student is loaded into donnees_.
void TFicheAffichageInfosEleveResp::Construire(int n) {
  TControles& c = Resp[n];
  const std::string suffixe = std::to_string(n + 1);
  // Object names end with the rank counted from 1: for n = 1, "CBCivilite" becomes "CBCivilite2".
  const auto nom = [&](const char* base) { return VersQString(std::string(base) + suffixe); };
  c.ZemPanelResp = new QGroupBox(
      VersQString(Traduire(n == 0 ? "FicAffInfosEleveRespPremResp" : "FicAffInfosEleveRespSecResp")),
      PanelEleveResp);
  c.ZemPanelResp->setObjectName(nom("ZemPanelResp"));
  auto* g = new QGridLayout(c.ZemPanelResp);
  int ligne = 0;
  // Adds one grid row, label on the left and control on the right. A null key leaves the label
  // column empty, as for the second address line.
  const auto rangee = [&](const char* cle, QWidget* w) {
    if (cle) g->addWidget(new QLabel(VersQString(Traduire(cle)), c.ZemPanelResp), ligne, 0);
    g->addWidget(w, ligne++, 1);
  };
  // The field's handler captures by value because it outlives this call, whereas the helper itself
  // may use references. editingFinished also comes when a field is left unchanged; EcrireTexte
  // sorts that out with the modified mark.
  const auto edit = [&](const std::string& objet, int longueur, TChampResponsable champ) {
    auto* e = new QLineEdit(c.ZemPanelResp);
    e->setObjectName(VersQString(objet));
    e->setMaxLength(longueur);
    connect(e, &QLineEdit::editingFinished, this, [this, n, e, champ] { EcrireTexte(n, e, champ); });
    return e;
  };
  c.CBCivilite = new QComboBox(c.ZemPanelResp);
  c.CBCivilite->setObjectName(nom("CBCivilite"));
  rangee("FicAffInfosEleveRespCivilite", c.CBCivilite);
  // The write acts on the current guardian of WinResponsable, so AllerAuResponsable must succeed
  // first; otherwise nothing is written.
  connect(c.CBCivilite, qOverload<int>(&QComboBox::activated), this, [this, n] {
    const std::uint32_t r = donnees_.Responsables[n].Responsable;
    if (remplissage_ || r == 0 || !WinResponsable::AllerAuResponsable(r)) return;
    WinResponsable::ModifierCiviliteResponsableCourant(
        FicAffIdentificationResponsable::CiviliteDeLItem(Resp[n].CBCivilite));
    Rafraichir();
  });
  c.ZemPanelNomResp = edit("ZemPanelNomResp" + suffixe, 20, TChampResponsable::Nom);
  rangee("FicAffInfosEleveRespNom", c.ZemPanelNomResp);
  c.ZemPanelPrenoms = edit("ZemPanelPrenoms" + suffixe, 25, TChampResponsable::Prenoms);
  rangee("FicAffInfosEleveRespPrenoms", c.ZemPanelPrenoms);
  c.ZemPanelAdresse1 =
      edit(n == 0 ? "ZemPanelAdresse1" : "ZemPanelAdresse12", 25, TChampResponsable::Adresse1);
  rangee("FicAffInfosEleveRespAdresse", c.ZemPanelAdresse1);
  c.ZemPanelAdresse2 =
      edit(n == 0 ? "ZemPanelAdresse2" : "ZemPanelAdresse22", 25, TChampResponsable::Adresse2);
  rangee(nullptr, c.ZemPanelAdresse2);
  c.ZemPanelCP = edit("ZemPanelCP" + suffixe, 5, TChampResponsable::CodePostal);
  rangee("FicAffInfosEleveRespCodePostal", c.ZemPanelCP);
  c.ComboBoxVille = new QComboBox(c.ZemPanelResp);
  c.ComboBoxVille->setObjectName(nom("ComboBoxVille"));
  c.ComboBoxVille->setEditable(true);
  c.ComboBoxVille->setInsertPolicy(QComboBox::NoInsert);
  // Typed text arrives through editingFinished and a choice from the list through activated. One
  // change may raise both signals; QuitterVille compares with the loaded town, so a repeat of the
  // same town stops there.
  connect(c.ComboBoxVille->lineEdit(), &QLineEdit::editingFinished, this, [this, n] { QuitterVille(n); });
  connect(c.ComboBoxVille, qOverload<int>(&QComboBox::activated), this, [this, n] { QuitterVille(n); });
  rangee("FicAffInfosEleveRespVille", c.ComboBoxVille);
  c.ZemPanelEmail = edit("ZemPanelEmail" + suffixe, 50, TChampResponsable::EMail);
  rangee("FicAffInfosEleveRespEmail", c.ZemPanelEmail);
  c.MaskTel = edit("MaskTel" + suffixe, 17, TChampResponsable::Telephone);
  rangee("FicAffInfosEleveRespTel", c.MaskTel);
  c.MaskPortable = edit("MaskPortable" + suffixe, 17, TChampResponsable::TelephonePortable);
  rangee("FicAffInfosEleveRespTelPortable", c.MaskPortable);
  c.MaskAutreTelephone = edit("MaskAutreTelephone" + suffixe, 17, TChampResponsable::AutreTelephone);
  rangee("FicAffInfosEleveRespAutreTelephone", c.MaskAutreTelephone);
  c.CheckBoxDestinataire =
      new QCheckBox(VersQString(Traduire("FicAffInfosEleveRespDestinataire")), c.ZemPanelResp);
  c.CheckBoxDestinataire->setObjectName(nom("CheckBoxDestinataire"));
  g->addWidget(c.CheckBoxDestinataire, ligne++, 0, 1, 2);
  // This setting is written for the student and the rank, counted from 1, while the SMS flag below
  // is written on the guardian's own record.
  connect(c.CheckBoxDestinataire, &QCheckBox::clicked, this, [this, n](bool coche) {
    if (remplissage_ || donnees_.Responsables[n].Responsable == 0) return;
    I::ModifierDestinataire(donnees_.Eleve, n + 1, coche);
    Rafraichir();
  });
  c.CheckBoxSMS = new QCheckBox(VersQString(Traduire("FicAffInfosEleveRespSMS")), c.ZemPanelResp);
  c.CheckBoxSMS->setObjectName(nom("CheckBoxSMS"));
  g->addWidget(c.CheckBoxSMS, ligne++, 0, 1, 2);
  // No reload follows, as the box already shows the new state; donnees_ keeps the value loaded
  // earlier until the next Rafraichir.
  connect(c.CheckBoxSMS, &QCheckBox::clicked, this, [this, n](bool coche) {
    const std::uint32_t r = donnees_.Responsables[n].Responsable;
    if (remplissage_ || r == 0 || !WinResponsable::AllerAuResponsable(r)) return;
    WinResponsable::ModifierAvecSMSResponsableCourant(coche);
  });
  c.ZemPanelRepercussion = new QWidget(c.ZemPanelResp);
  c.ZemPanelRepercussion->setObjectName(nom("ZemPanelRepercussion"));
  auto* rep = new QVBoxLayout(c.ZemPanelRepercussion);
  rep->setContentsMargins(0, 4, 0, 0);
  c.LabelRepercussion =
      new QLabel(VersQString(Traduire("FicAffInfosEleveRespRepercution")), c.ZemPanelRepercussion);
  c.LabelRepercussion->setObjectName(nom("LabelRepercusssion"));
  c.LabelRepercussion->setWordWrap(true);
  c.LabelRepercussion->setStyleSheet(QStringLiteral("color: #a00000"));
  rep->addWidget(c.LabelRepercussion);
  // The loop variable is a reference to the pointer, so that each new label is stored in
  // LabelsFreres for Afficher to use.
  for (QLabel*& l : c.LabelsFreres) {
    l = new QLabel(c.ZemPanelRepercussion);
    rep->addWidget(l);
  }
  g->addWidget(c.ZemPanelRepercussion, ligne++, 0, 1, 2);
  // The empty row after the last one takes the spare height, which keeps the fields together at
  // the top.
  g->setRowStretch(ligne, 1);
  c.BtnSaisirResponsable = new QPushButton(PanelEleveResp);
  c.BtnSaisirResponsable->setObjectName(nom("BtnSaisirResponsable"));
  connect(c.BtnSaisirResponsable, &QPushButton::clicked, this, [this, n] { BtnResponsableClic(n + 1); });
}

// Works from the current selection, not from the student loaded before, so it serves both after a
// write and after a change of student. The flag stays up until Afficher has finished, and is
// simply lowered at the end, without counting nested calls.
void TFicheAffichageInfosEleveResp::Rafraichir() {
  remplissage_ = true;
  const std::uint32_t eleve = FicAffInfosEleveIdent::EleveSelectionne();
  I::ChargerResponsables(eleve, WinAffEleve::ElevesSelectionnes(), donnees_);
  if (eleve != 0) {
    CheckBoxRencontre->setText(VersQString(
        Format(Traduire("FicAffInfosEleveRespCB"), WinEleve::NomPrenomEleve(eleve))));
    CheckBoxRencontre->setEnabled(donnees_.AvecFiche && donnees_.RencontresModifiables);
    CheckBoxRencontre->setChecked(donnees_.AvecFiche && donnees_.RencontresSeparees);
  } else {
    CheckBoxRencontre->setText(VersQString(Traduire("FicAffInfosEleveRespCB2")));
    CheckBoxRencontre->setEnabled(false);
    CheckBoxRencontre->setChecked(false);
  }
  const bool modifiable = !WinFichier::EnConsultation();
  for (int n = 0; n < 2; ++n) {
    TControles& c = Resp[n];
    const TSaisieResponsable& s = donnees_.Responsables[n];
    const bool present = s.Responsable != 0;
    c.BtnSaisirResponsable->setText(
        VersQString(Traduire(present ? "FicAffInfosEleveRespSupprimer" : "FicAffInfosEleveRespCreer")));
    // Depends on the student and on consultation mode only, not on the presence of a guardian,
    // since the button serves for both creation and removal.
    c.BtnSaisirResponsable->setEnabled(eleve != 0 && modifiable);
    c.ZemPanelResp->setEnabled(s.Actif && present);
    // findChildren also returns nested widgets, hence the two tests: one spares the sibling
    // warning panel, the other the labels inside it. In consultation mode the fields of a guardian
    // are thus disabled while the warning is not itself greyed.
    for (QWidget* w : c.ZemPanelResp->findChildren<QWidget*>())
      if (w != c.ZemPanelRepercussion && w->parentWidget() != c.ZemPanelRepercussion)
        w->setEnabled(present && modifiable);
    c.CheckBoxDestinataire->setChecked(s.Destinataire && present);
    c.CheckBoxSMS->setChecked(s.AvecSMS);
    c.ZemPanelRepercussion->setVisible(!s.Freres.empty());
  }
  Afficher();
  remplissage_ = false;
}

// Copies donnees_ to the controls without reading the model's guardians again. Rafraichir calls it
// with remplissage_ raised.
void TFicheAffichageInfosEleveResp::Afficher() {
  for (int n = 0; n < 2; ++n) {
    TControles& c = Resp[n];
    const TSaisieResponsable& s = donnees_.Responsables[n];
    const bool present = s.Responsable != 0;
    c.ComboBoxVille->clear();
    int item = -1;
    for (const std::uint32_t v : WinSaisieResponsable::VillesParNom()) {
      // count() before the insertion is the index the town is about to take: with 3 towns already
      // listed, the next gets index 3. Without a guardian or a match, item stays at -1 and the
      // edit text is emptied below.
      if (present && v == s.Ville) item = c.ComboBoxVille->count();
      c.ComboBoxVille->addItem(VersQString(WinVille::LibelleVille(v)), v);
    }
    c.ComboBoxVille->setCurrentIndex(item);
    if (item < 0) c.ComboBoxVille->setEditText(QString());
    if (present)
      FicAffIdentificationResponsable::RemplirCivilites(c.CBCivilite, s.Civilite);
    else
      c.CBCivilite->clear();
    const std::pair<QLineEdit*, std::string> textes[] = {
        {c.ZemPanelNomResp, s.Nom.str()},           {c.ZemPanelPrenoms, s.Prenoms.str()},
        {c.ZemPanelAdresse1, s.Adresse1.str()},     {c.ZemPanelAdresse2, s.Adresse2.str()},
        {c.ZemPanelCP, s.CodePostal.str()},         {c.ZemPanelEmail, s.EMail.str()},
        {c.MaskTel, s.Telephone.str()},             {c.MaskPortable, s.TelephonePortable.str()},
        {c.MaskAutreTelephone, s.AutreTelephone.str()}};
    for (const auto& [e, t] : textes) {
      e->setText(VersQString(t));
      // With the mark cleared, EcrireTexte can tell a field the user changed from one merely
      // passed through.
      e->setModified(false);
    }
    // At most two sibling names are shown, and the third label only tells that there are more. One
    // sibling shows one label; two show both names; five show two names and then " ....".
    for (int k = 0; k < 3; ++k) {
      QLabel* l = c.LabelsFreres[k];
      if (k < 2 && s.Freres.size() > static_cast<std::size_t>(k)) {
        // Piece by piece: GCC 12 sees an overlapping copy in " " + a temporary.
        std::string texte(1, ' ');
        texte += WinEleve::NomPrenomEleve(s.Freres[static_cast<std::size_t>(k)]);
        l->setText(VersQString(texte));
      } else {
        l->setText(QStringLiteral(" ...."));
      }
      l->setVisible(s.Freres.size() > static_cast<std::size_t>(k));
    }
  }
}

// Writes a field the user has changed. An empty name or empty first names are refused with a
// message, and the closing Rafraichir puts the stored text back.
void TFicheAffichageInfosEleveResp::EcrireTexte(int n, QLineEdit* e, TChampResponsable champ) {
  const std::uint32_t r = donnees_.Responsables[n].Responsable;
  if (remplissage_ || r == 0 || !e->isModified()) return;
  // Cleared before the message box can open: the box takes the focus from the field, which may
  // emit editingFinished again, and that second call must stop at the test above.
  e->setModified(false);
  const std::string t = DepuisQString(e->text());
  if ((champ == TChampResponsable::Nom || champ == TChampResponsable::Prenoms) && t.empty()) {
    VclDialogue::AfficherMessage(true,
                                 Traduire("FicAffInfosEleveRespPourSupprimer") + "\r\n" +
                                     Traduire("FicAffInfosEleveRespPourRemplacer"),
                                 Traduire("FicAffInfosEleveRespChampObligatoire"), gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  } else if (I::EcrireTexteResponsable(r, champ, t)) {
    // Reached only when the write reports success, so a refused text does not mark the base as
    // modified.
    WinFichier::SignalerBaseModifiee();
  }
  Rafraichir();
}

// Compares the trimmed text with the label of the loaded town, so leaving the combo unchanged
// writes nothing. Otherwise VilleDuTexte turns the text into a town number, written on the
// guardian once it is the current one.
void TFicheAffichageInfosEleveResp::QuitterVille(int n) {
  const std::uint32_t r = donnees_.Responsables[n].Responsable;
  if (remplissage_ || r == 0) return;
  const std::string t = DepuisQString(Resp[n].ComboBoxVille->currentText().trimmed());
  if (t == WinVille::LibelleVille(donnees_.Responsables[n].Ville)) return;
  const std::uint32_t v = WinSaisieResponsable::VilleDuTexte(t);
  if (WinResponsable::AllerAuResponsable(r)) WinResponsable::ModifierVilleResponsableCourant(v);
  Rafraichir();
}

// rang is 1 or 2. An occupied place leads to removal, after a Yes to the question; an empty one
// opens the entry of a guardian.
void TFicheAffichageInfosEleveResp::BtnResponsableClic(int rang) {
  const std::uint32_t eleve = donnees_.Eleve;
  if (eleve == 0 || WinFichier::EnConsultation()) return;
  TSaisieResponsable& s = donnees_.Responsables[rang - 1];
  if (s.Responsable != 0) {
    if (VclDialogue::AfficherMessage(true, Traduire("FicAffInfosEleveRespConfirmerSuppressionResp"),
                                     {}, gmConfirmation,
                                     BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes)
      I::RetirerResponsable(eleve, rang);
  } else {
    TSaisieResponsable saisie;
    saisie.Destinataire = I::DestinataireParDefaut(eleve, rang);
    // Index of the other place: rang 1 gives 1 and rang 2 gives 0. Zero means that the student has
    // no other guardian.
    const std::uint32_t autre = donnees_.Responsables[2 - rang].Responsable;
    const std::uint32_t r = FicAffSaisieInfosResponsable::SaisirResponsable(saisie, autre);
    // A zero result leaves the student as before. The last argument is true only when there is
    // another guardian and the separate meetings box is unticked; for a student's only guardian it
    // is false.
    if (r != 0)
      I::DonnerResponsable(eleve, rang, r, saisie.Destinataire,
                           autre != 0 && !CheckBoxRencontre->isChecked());
  }
  Rafraichir();
}

namespace FicAffInfosEleveResp {

// Does nothing while a sheet is attached, even for a different host, so Detacher must come first.
// The panel is shown last, once placed and filled.
void Attacher(QWidget* hote) {
  if (attacheResp) return;
  delete Fiche;
  Fiche = nullptr;
  attacheResp = true;
  Fiche = new TFicheAffichageInfosEleveResp;
  FicAffInfosEleveIdent::PreterPanneau(Fiche->PanelInfosEleveResp, hote);
  Fiche->Rafraichir();
  Fiche->PanelInfosEleveResp->show();
}

// The panel goes back to its form first, so that it is destroyed with it and does not stay in the
// host. deleteLater allows a call from one of the sheet's own signals, and clearing Fiche at once
// keeps Actualiser away from the form waiting to be freed.
void Detacher() {
  if (attacheResp && Fiche) {
    FicAffInfosEleveIdent::RendrePanneau(Fiche->PanelInfosEleveResp, Fiche);
    Fiche->deleteLater();
    Fiche = nullptr;
  }
  attacheResp = false;
  // Runs on every call, even when no sheet was attached.
  I::SupprimerVillesInutilisees();
}

bool EstAttache() { return attacheResp && Fiche; }

void Actualiser() {
  if (EstAttache()) Fiche->Rafraichir();
}

// To be called before the first Attacher, because the constructor reads most labels once, as it
// builds the controls.
void Initialiser() { Traduction::AjouterTextes(TextesInfosEleveResp); }

// Deletes the form immediately, without waiting for the event loop as Detacher does.
void Finaliser() {
  delete Fiche;
  Fiche = nullptr;
  attacheResp = false;
}

}  // namespace FicAffInfosEleveResp
}  // namespace zem
