/*
 * Builds the general preferences page and writes its controls back as they change. The constructor
 * fills them from the open base's parameters and from the user's settings, then connects the
 * handlers that write into those same structures. Turning the management of students on or off can
 * be refused: the change goes through a service when one is set, otherwise through a built-in
 * rule, and the head counts are recomputed once it is accepted. Initialiser registers the page as
 * a tab of the PREF group, so that the settings window creates it on demand.
 */
#include "calendar/ecrans/FicParamPrefGenerales.h"

#include <QLabel>
#include <QSignalBlocker>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Crochets.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/ModesConsultation.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicParamPrefGenerales[] = {
    {"FicEtatPageGenerale", "Général"},
    {"FicParamPrefGenTitre", "Préférences générales"},
    {"FicParamPrefGenMessagesZEM", "Messages"},
    {"FicParamPrefGenNePasAffiche",
     "Ne pas afficher les messages de confirmation et d'information"},
    {"FicParamPrefGenPrefImpression", "Impression"},
    {"FicParamPrefGenLabelOptionImpr", "Noms des semaines imprimés :"},
    {"FicParamPrefGenLabelSemA", "Semaine A"},
    {"FicParamPrefGenLabelSemB", "Semaine B"},
    {"FicParamPrefGeneralesImprimerLeNomDeBase", "Imprimer le nom de la base sur chaque page"},
    {"FicParamPrefGeneralesModeDuree", "Saisie des durées"},
    {"FicParamPrefGeneralesMinutes", "En heures et minutes (0h30)"},
    {"FicParamPrefGeneralesCentiemes", "En heures décimales (0,50)"},
    {"FicParamPrefGeneralesGestionEleve", "Élèves"},
    {"FicParamPrefGeneralesGererEleve", "Gérer les élèves dans la base"},
    {"FicParamPrefGeneralesRepartitionService", "Répartition des services"},
    {"FicParamPrefGeneralesAfficherRepartition", "Afficher l'onglet de répartition des services"},
    {"FicParamPrefGeneralesConformiteMEF", "Conformités MEF / classe et MEF / matière"},
    {"FicParamPrefsGeneralesEnFonctionDesMEFDe", "En fonction des MEF de"},
    {"FicParamPrefsGeneralesEnFonctionDesMEFDZEM", "En fonction des MEF de la base"},
};

using Traduction::Traduire;

// Both accessors hand out references, so an assignment through them changes the live settings
// directly: the page holds no copy that would have to be applied later.
TypeInfosBase& InfosPrefGenerales() { return WinPreference::InfosBaseCourante(); }
TParametresUtilisateur& ParametresPrefGenerales() { return WinParametreUtilisateur::Parametres(); }

// The head counts of the classes, parts and groups that have none of their
// own take the count computed from their students, before the students
// stop counting.
void GarderEffectifsCalcules() {
  // The callback receives no class: it reads and writes the current one, which the walk moves
  // along. A count of 0 stands for none entered, so a class at 0 with 28 computed takes 28, while
  // one entered at 30 keeps its 30.
  WinClasse::ParcourirClasses(0, [] {
    if (WinClasse::EffectifClasseCourante() == 0)
      WinClasse::ModifierEffectifClasseCourante(static_cast<std::int32_t>(
          WinEffectif::EffectifCalculeRessourceCourante(TGenreRessource::Classe)));
    return true;
  });
  // The same rule for the groups. The genre passed must match the list being walked, since the
  // computed count is that of the current resource of that genre.
  WinGroupe::ParcourirGroupes(0, [] {
    if (WinGroupe::EffectifGroupeCourant() == 0)
      WinGroupe::ModifierEffectifGroupeCourant(static_cast<std::int32_t>(
          WinEffectif::EffectifCalculeRessourceCourante(TGenreRessource::Groupe)));
    return true;
  });
  WinPartieDeClasse::ParcourirPartiesDeClasse(0, [] {
    if (WinPartieDeClasse::EffectifPartieDeClasseCourante() == 0)
      WinPartieDeClasse::ModifierEffectifPartieDeClasseCourante(static_cast<std::int32_t>(
          WinEffectif::EffectifCalculeRessourceCourante(TGenreRessource::PartieDeClasse)));
    return true;
  });
}

}  // namespace

namespace FicParamPrefGenerales {

// Any origin outside 0 to 2 gives an empty string, which callers can join to a label without
// testing it.
std::string NomOrigine(std::uint8_t origine) {
  switch (origine) {
    case 0:
      return "GEP / SCONET";
    case 1:
      return "GEP";
    case 2:
      return "SCONET";
    default:
      return {};
  }
}

}  // namespace FicParamPrefGenerales

// Creates the controls, gives them their values, and connects the handlers last. The flag
// InitialisationEnCours is up while values are being set, so a handler that tests it, such as
// SemaineChange, writes nothing during that time. It has to come down again before the end, or the
// names of the weeks would no longer be stored.
TFicheParamPrefGenerales::TFicheParamPrefGenerales(QWidget* owner) : TXeSkinFrame(owner) {
  using ControlesFiches::Case;
  using FicParametre::Groupe;
  using FicParametre::Radio;
  setObjectName(QStringLiteral("FicheParamPrefGenerales"));
  FicParametre::InitialisationEnCours = true;
  const TypeInfosBase& infos = InfosPrefGenerales();
  const TParametresUtilisateur& u = ParametresPrefGenerales();
  FicParametre::TitrePage(this, Traduire("FicParamPrefGenTitre"));

  GroupBoxMessageZem =
      Groupe(this, "GroupBoxMessageZem", Traduire("FicParamPrefGenMessagesZEM"), QRect(10, 40, 720, 52));
  CheckOptionConfirmer = Case(GroupBoxMessageZem, "CheckOptionConfirmer",
                              Traduire("FicParamPrefGenNePasAffiche"), 0, QRect(12, 22, 690, 22));
  // The box says the opposite of the setting: checked means no confirmation, so Confirmer true
  // shows it unchecked. CheckOptionConfirmerClick inverts it again on the way back.
  CheckOptionConfirmer->setChecked(!u.Confirmer);

  GroupBoxPreferencesImpression =
      Groupe(this, "GroupBoxPreferencesImpression",
             FicParametre::EntreBlancs(Traduire("FicParamPrefGenPrefImpression")),
             QRect(10, 100, 720, 84));
  ControlesFiches::Label(GroupBoxPreferencesImpression, "LabelOption",
                         Traduire("FicParamPrefGenLabelOptionImpr"), QRect(12, 24, 220, 22));
  ControlesFiches::Label(GroupBoxPreferencesImpression, "LabelSemaineA",
                         Traduire("FicParamPrefGenLabelSemA"), QRect(240, 24, 80, 22));
  EditSemaineA = ControlesFiches::Saisie(GroupBoxPreferencesImpression, "EditSemaineA", 2, false,
                                         QRect(320, 24, 40, 22));
  // The tag matches the argument SemaineChange receives for this field: 0 for week A, 1 for week
  // B.
  EditSemaineA->setProperty(ControlesFiches::ProprieteTag, 0);
  ControlesFiches::Label(GroupBoxPreferencesImpression, "LabelSemaineB",
                         Traduire("FicParamPrefGenLabelSemB"), QRect(380, 24, 80, 22));
  EditSemaineB = ControlesFiches::Saisie(GroupBoxPreferencesImpression, "EditSemaineB", 2, false,
                                         QRect(460, 24, 40, 22));
  EditSemaineB->setProperty(ControlesFiches::ProprieteTag, 1);
  EditSemaineA->setText(VersQString(infos.NomSemaineA.str()));
  EditSemaineB->setText(VersQString(infos.NomSemaineB.str()));
  CheckImprimerNomBase =
      Case(GroupBoxPreferencesImpression, "CheckImprimerNomBase",
           Traduire("FicParamPrefGeneralesImprimerLeNomDeBase"), 0, QRect(12, 52, 690, 22));
  CheckImprimerNomBase->setChecked(u.ImprimerNomBase);
  // A consultation whose profile lets the print settings change keeps them open.
  if (WinFichier::EnConsultation() && ModesConsultation::FonctionnalitesSession.ModifImpression)
    for (QWidget* w : {static_cast<QWidget*>(EditSemaineA), static_cast<QWidget*>(EditSemaineB),
                       static_cast<QWidget*>(CheckImprimerNomBase)})
      FicParametre::LaisserEnConsultation(w);

  GroupBoxModeDuree = Groupe(this, "GroupBoxModeDuree", Traduire("FicParamPrefGeneralesModeDuree"),
                             QRect(10, 192, 355, 76));
  // The two buttons exclude each other because they share a parent, the group box; Qt makes radio
  // buttons exclusive among siblings. Moving one to another parent would let both be checked.
  RadioButtonMinutes = Radio(GroupBoxModeDuree, "RadioButtonMinutes",
                             Traduire("FicParamPrefGeneralesMinutes"), 0, QRect(12, 22, 330, 22));
  RadioButtonCentiemes = Radio(GroupBoxModeDuree, "RadioButtonCentiemes",
                               Traduire("FicParamPrefGeneralesCentiemes"), 1, QRect(12, 46, 330, 22));
  (Times::Reglages().SaisieEnMinutes ? RadioButtonMinutes : RadioButtonCentiemes)->setChecked(true);

  GroupBoxGestionEleve = Groupe(this, "GroupBoxGestionEleve",
                                Traduire("FicParamPrefGeneralesGestionEleve"), QRect(375, 192, 355, 76));
  CheckBoxGererEleve = Case(GroupBoxGestionEleve, "CheckBoxGererEleve",
                            Traduire("FicParamPrefGeneralesGererEleve"), 0, QRect(12, 22, 330, 22));
  CheckBoxGererEleve->setChecked(infos.GererEleves != 0);

  GroupBoxRepartitionService =
      Groupe(this, "GroupBoxRepartitionService", Traduire("FicParamPrefGeneralesRepartitionService"),
             QRect(10, 276, 720, 52));
  CheckBoxAfficherRepartition =
      Case(GroupBoxRepartitionService, "CheckBoxAfficherRepartition",
           Traduire("FicParamPrefGeneralesAfficherRepartition"), 0, QRect(12, 22, 690, 22));
  CheckBoxAfficherRepartition->setChecked(u.AfficherRepartition);

  GroupBoxMEF = Groupe(this, "GroupBoxMEF", Traduire("FicParamPrefGeneralesConformiteMEF"),
                       QRect(10, 336, 720, 76));
  // The label ends with the source of the establishment: origin 2 gives "En fonction des MEF de
  // SCONET", origin 0 "En fonction des MEF de GEP / SCONET".
  std::string gep = Traduire("FicParamPrefsGeneralesEnFonctionDesMEFDe") + " " +
                    FicParamPrefGenerales::NomOrigine(
                        WinEtablissement::OrigineConstructionEtablissementPrincipal());
  RBGEP = Radio(GroupBoxMEF, "RBGEP", gep, 0, QRect(12, 22, 690, 22));
  RBZem = Radio(GroupBoxMEF, "RBZem", Traduire("FicParamPrefsGeneralesEnFonctionDesMEFDZEM"), 1,
                QRect(12, 46, 690, 22));
  (infos.ConformiteMEF ? RBGEP : RBZem)->setChecked(true);
  FicParametre::InitialisationEnCours = false;

  // The handlers hang on clicked, which Qt emits for the user's action and not for setChecked.
  // Code can therefore set a box without running its handler.
  connect(CheckOptionConfirmer, &QCheckBox::clicked, this,
          &TFicheParamPrefGenerales::CheckOptionConfirmerClick);
  // textEdited likewise follows typing and not setText, so filling the field from the base does
  // not come back as a change.
  connect(EditSemaineA, &QLineEdit::textEdited, this, [this] { SemaineChange(0); });
  connect(EditSemaineB, &QLineEdit::textEdited, this, [this] { SemaineChange(1); });
  // Enter in the name of week A goes on to week B.
  connect(EditSemaineA, &QLineEdit::returnPressed, this, [this] { EditSemaineB->setFocus(); });
  connect(CheckImprimerNomBase, &QCheckBox::clicked, this,
          &TFicheParamPrefGenerales::CheckImprimerNomBaseClick);
  connect(RadioButtonMinutes, &QRadioButton::clicked, this,
          &TFicheParamPrefGenerales::BasculerModeDuree);
  connect(RadioButtonCentiemes, &QRadioButton::clicked, this,
          &TFicheParamPrefGenerales::BasculerModeDuree);
  connect(CheckBoxAfficherRepartition, &QCheckBox::clicked, this,
          &TFicheParamPrefGenerales::CheckBoxAfficherRepartitionClick);
  connect(CheckBoxGererEleve, &QCheckBox::clicked, this,
          &TFicheParamPrefGenerales::CheckBoxGererEleveMouseUp);
  // The argument is the button's tag: 0 stores ConformiteMEF as 1, and 1 stores it as 0, the
  // reverse of what the numbers suggest.
  connect(RBGEP, &QRadioButton::clicked, this, [this] { BasculerConformiteMEF(0); });
  connect(RBZem, &QRadioButton::clicked, this, [this] { BasculerConformiteMEF(1); });
}

void TFicheParamPrefGenerales::CheckOptionConfirmerClick() {
  ParametresPrefGenerales().Confirmer = !CheckOptionConfirmer->isChecked();
}

// Runs at each edit of the field, so the base follows the text character by character without
// waiting for the field to lose focus.
void TFicheParamPrefGenerales::SemaineChange(int tag) {
  if (FicParametre::InitialisationEnCours) return;
  TypeInfosBase& infos = InfosPrefGenerales();
  ShortString<10>& nom = tag == 0 ? infos.NomSemaineA : infos.NomSemaineB;
  const std::string texte = DepuisQString((tag == 0 ? EditSemaineA : EditSemaineB)->text());
  // Text equal to the stored name stops here, so the base is not marked as modified for nothing.
  if (texte == nom.str()) return;
  nom = ShortString<10>(texte);
  FicParametre::SignalerModification();
}

void TFicheParamPrefGenerales::CheckImprimerNomBaseClick() {
  ParametresPrefGenerales().ImprimerNomBase = CheckImprimerNomBase->isChecked();
}

// Serves both radio buttons, and reading one is enough since they exclude each other. The value
// goes to the setting the program works with and to the user's settings; writing one alone would
// leave the two in disagreement.
void TFicheParamPrefGenerales::BasculerModeDuree() {
  Times::Reglages().SaisieEnMinutes = RadioButtonMinutes->isChecked();
  ParametresPrefGenerales().DureesEnMinutes = Times::Reglages().SaisieEnMinutes;
}

void TFicheParamPrefGenerales::CheckBoxAfficherRepartitionClick() {
  ParametresPrefGenerales().AfficherRepartition = CheckBoxAfficherRepartition->isChecked();
  FicParametre::SignalerModification();
}

void TFicheParamPrefGenerales::BasculerConformiteMEF(int tag) {
  InfosPrefGenerales().ConformiteMEF = tag == 0 ? 1 : 0;
}

// Writes the new state, asks whether it may stand, then either puts everything back or brings the
// head counts up to date. The previous value is kept first because a refusal has to restore both
// the base and the box.
void TFicheParamPrefGenerales::CheckBoxGererEleveMouseUp() {
  TypeInfosBase& infos = InfosPrefGenerales();
  const bool gerer = CheckBoxGererEleve->isChecked();
  const std::uint8_t avant = infos.GererEleves;
  // Written before the question, so the service called below already finds the base in the new
  // state.
  infos.GererEleves = gerer ? 1 : 0;
  bool accepte;
  // Without the service, turning on is accepted at once; turning off is accepted with 0 students
  // and refused with 1 or more.
  if (FicParamPrefGenerales::Services.ChangerGestionEleves)
    accepte = FicParamPrefGenerales::Services.ChangerGestionEleves(gerer);
  else
    accepte = gerer || WinEleve::NombreDEleves() == 0;
  if (!accepte) {
    infos.GererEleves = avant;
    // The box goes back to its former state with its signals held, so nothing listening to it
    // takes the return for a new choice. The blocker ends with the block.
    const QSignalBlocker bloqueur(CheckBoxGererEleve);
    CheckBoxGererEleve->setChecked(avant != 0);
    return;
  }
  // Done before CalculerEffectifs, so the computed counts are copied into the empty ones before
  // the recalculation runs without the students. Swapping the two would risk copying counts
  // already changed.
  if (!gerer) GarderEffectifsCalcules();
  WinEffectif::CalculerEffectifs();
  if (FicParamPrefGenerales::Services.AdapterColonnesEffectifs)
    FicParamPrefGenerales::Services.AdapterColonnesEffectifs();
  FicParametre::SignalerModification();
}

namespace FicParamPrefGenerales {

// Needs the PREF group to exist: AjouterOnglet silently drops a tab whose group is unknown, so
// FicParametre::Initialiser has to run first.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParamPrefGenerales);
  Crochets::Declarer("FicParamPrefGenerales::Services", "zem_calendar_ecrans", Services,
                     {ZEM_CROCHET(TServicesPrefGenerales, ChangerGestionEleves, "FicListeEleve"),
                      ZEM_CROCHET(TServicesPrefGenerales, AdapterColonnesEffectifs, "FicResso")});
  // The lambda is kept and called each time the tab is shown, so a fresh page reads the settings
  // as they are then.
  FicParametre::EnregistrerOnglet(
      {"PREF", "PAGEGEN", "FicEtatPageGenerale", 0,
       [](QWidget* owner) { return new TFicheParamPrefGenerales(owner); }, -1, {}});
}

// Empties the service functions and releases what they captured. The tab itself stays registered
// until the groups are emptied by FicParametre::Finaliser.
void Finaliser() { Services = {}; }

}  // namespace FicParamPrefGenerales
}  // namespace zem
