/*
 * Shows and changes settings kept in three places: parameters of the base through InfosRessources,
 * the user's settings through ParametresRessources, and one option of the program through
 * Registre. Handlers write the new value at once, and several also report a modification; the
 * Actualiser methods go the other way, from setting to boxes, with signals blocked. The
 * constructor raises the shared flag InitialisationEnCours while it fills the page, and the
 * handlers for the names of class parts do nothing while it is up. A double-click caught by
 * eventFilter opens the entry of the weekly service, which SaisirApport checks and AfficherApport
 * shows.
 */
#include "calendar/ecrans/FicParametrePreferencesRessources.h"

#include <QEvent>
#include <QSignalBlocker>

#include <functional>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Registre.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisieDureeChamp.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// WinEtatRenommerGroupesZem and WinEtatCorrespondant are the two halves of one caption: the
// constructor puts the source's name between them, so a changed text must still read well once
// joined.
const Traduction::TTexte TextesFicParametrePreferencesRessources[] = {
    {"FicEtatPageRessources", "Ressources"},
    {"FicParametrePreferencesRessourcesTitre", "Préférences des ressources"},
    {"FicEtatClassesParties", "Classes, parties de classe et groupes de classes"},
    {"FicEtatTitreGeneration", "Noms donnés aux parties d'une classe partagée en deux :"},
    {"FicEtatNomPartie1", "P1 et P2"},
    {"FicEtatNomPartie2", "G1 et G2"},
    {"FicEtatNomPartie3", "<classe>P1 et <classe>P2"},
    {"FicEtatNomPartie4", "<classe>G1 et <classe>G2"},
    {"FicEtatTitreAfficherNom", "Affichage du nom des parties de classe :"},
    {"FicEtatTitreNomPartieComplet", "Nom complet"},
    {"FicEtatTitreNomPartiePartiel", "Nom partiel"},
    {"WinEtatRenommerGroupesZem", "Nommer les groupes comme dans"},
    {"WinEtatCorrespondant", "lors de l'import"},
    {"FicEtatProfesseurs", "Professeurs"},
    {"FicEtat_", "Service hebdomadaire par défaut d'un nouveau professeur :"},
    {"FicEtatInfosTitre", "Titre des plannings"},
    {"FicEtatAfficherDiscipline", "Afficher la discipline du professeur dans le titre"},
    {"FicParametrePreferencesRessourcesPoles", "Pôles disciplinaires"},
    {"FicParametrePreferencesRessourcesAfficherPoles",
     "Afficher les pôles disciplinaires parmi les affichages des professeurs (Données)"},
};

using Traduction::Traduire;

TypeInfosBase& InfosRessources() { return WinPreference::InfosBaseCourante(); }
TParametresUtilisateur& ParametresRessources() { return WinParametreUtilisateur::Parametres(); }

}  // namespace

TFicheParametrePreferencesRessources::TFicheParametrePreferencesRessources(QWidget* owner)
    : TXeSkinFrame(owner) {
  using ControlesFiches::Case;
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FicheParametrePreferencesRessources"));
  // The flag belongs to FicParametre, not to this page, so it must be lowered again before the
  // constructor ends, or the handlers for the part names would go on ignoring clicks.
  FicParametre::InitialisationEnCours = true;
  const bool consultation = WinFichier::EnConsultation();
  FicParametre::TitrePage(this, Traduire("FicParametrePreferencesRessourcesTitre"));

  QGroupBox* classes = FicParametre::Groupe(this, "GroupBox4", Traduire("FicEtatClassesParties"),
                                            QRect(10, 40, 720, 214));
  Label(classes, "LabelRessourcesGeneration", Traduire("FicEtatTitreGeneration"),
        QRect(12, 22, 690, 20));
  static constexpr const char* NomsRadios[] = {"RBNomPartie1", "RBNomPartie2", "RBNomPartie3",
                                               "RBNomPartie4"};
  const std::string textes[] = {Traduire("FicEtatNomPartie1"), Traduire("FicEtatNomPartie2"),
                                Traduire("FicEtatNomPartie3"), Traduire("FicEtatNomPartie4")};
  // The index is at once the place in RBNomPartie, the tag and the value stored in NommagePartie,
  // so reordering the names would change what saved values mean. The buttons form two columns: i =
  // 3 gives x = 24 + 340 = 364 and y = 46 + 24 = 70.
  for (int i = 0; i < 4; ++i) {
    RBNomPartie[static_cast<std::size_t>(i)] =
        FicParametre::Radio(classes, NomsRadios[i], textes[i], i,
                            QRect(24 + (i % 2) * 340, 46 + (i / 2) * 24, 320, 22));
  }
  Label(classes, "LabelRessourcesAfficherNom", Traduire("FicEtatTitreAfficherNom"),
        QRect(12, 102, 690, 20));
  // The tags 1 and 2 are the very values stored in NomsParties, with 0 for neither box.
  CheckBoxNomParties = Case(classes, "CheckBoxNomParties", Traduire("FicEtatTitreNomPartieComplet"),
                            1, QRect(24, 126, 320, 22));
  CheckBoxNomPartiesPartiel =
      Case(classes, "CheckBoxNomPartiesPartiel", Traduire("FicEtatTitreNomPartiePartiel"), 2,
           QRect(364, 126, 320, 22));
  // The source of the national student data, as the program names it.
  CheckOptionNommerGroupesZem =
      Case(classes, "CheckOptionNommerGroupesZem",
           Traduire("WinEtatRenommerGroupesZem") + " SCONET " + Traduire("WinEtatCorrespondant"), 0,
           QRect(12, 170, 690, 22));
  // How names are shown is the user's own display: still open in consultation.
  FicParametre::LaisserEnConsultation(CheckBoxNomParties);
  FicParametre::LaisserEnConsultation(CheckBoxNomPartiesPartiel);

  GroupBox5 = FicParametre::Groupe(this, "GroupBox5", Traduire("FicEtatProfesseurs"),
                                   QRect(10, 262, 720, 56));
  LabelApport = Label(GroupBox5, "LabelApport", Traduire("FicEtat_"), QRect(12, 24, 420, 22));
  PanelSaisieQuotite = Label(GroupBox5, "PanelSaisieQuotite", "", QRect(440, 22, 90, 24));
  PanelSaisieQuotite->setFrameShape(QFrame::StyledPanel);
  PanelSaisieQuotite->setAlignment(Qt::AlignCenter);
  // A QLabel has no double-click signal, so the page watches the label's events itself.
  PanelSaisieQuotite->installEventFilter(this);
  GroupBox5->setVisible(!consultation);
  AfficherApport();

  QGroupBox* titre = FicParametre::Groupe(this, "GroupBoxInfosTitre", Traduire("FicEtatInfosTitre"),
                                          QRect(10, 326, 720, 56));
  CheckBoxDiscipline = Case(titre, "CheckBoxDiscipline", Traduire("FicEtatAfficherDiscipline"), 0,
                            QRect(12, 24, 690, 22));
  FicParametre::LaisserEnConsultation(CheckBoxDiscipline);

  // A setting of the program, not of the base: still open in consultation.
  QGroupBox* poles =
      FicParametre::Groupe(this, "GroupBoxPoles", Traduire("FicParametrePreferencesRessourcesPoles"),
                           QRect(10, 388, 720, 50));
  CheckBoxAfficherPoles = Case(poles, "CheckBoxAfficherPoles",
                               Traduire("FicParametrePreferencesRessourcesAfficherPoles"), 0,
                               QRect(12, 22, 690, 22));
  FicParametre::LaisserEnConsultation(CheckBoxAfficherPoles);
  CheckBoxAfficherPoles->setChecked(Registre::OptionProgramme(Registre::OptionAffichagePoles));

  CheckBoxDiscipline->setChecked(InfosRessources().AfficherDisciplineProfesseur != 0);
  ActualiserRBNomParties();
  ActualiserCBNomParties();
  FicParametre::InitialisationEnCours = false;
  // Filled after the flag is lowered: its handler does not test the flag, and with no signal
  // connected yet nothing is written.
  CheckOptionNommerGroupesZem->setChecked(ParametresRessources().NomGroupeGEP);

  for (QRadioButton* rb : RBNomPartie)
    connect(rb, &QRadioButton::clicked, this,
            [this, rb] { RBNomPartie1Click(ControlesFiches::Tag(rb)); });
  for (QCheckBox* cb : {CheckBoxNomParties, CheckBoxNomPartiesPartiel})
    connect(cb, &QCheckBox::clicked, this, [this, cb] { CheckBoxNomPartiesClick(cb); });
  connect(CheckOptionNommerGroupesZem, &QCheckBox::clicked, this,
          &TFicheParametrePreferencesRessources::CheckOptionNommerGroupesZemClick);
  connect(CheckBoxDiscipline, &QCheckBox::clicked, this,
          &TFicheParametrePreferencesRessources::CheckBoxDisciplineClick);
  connect(CheckBoxAfficherPoles, &QCheckBox::clicked, this,
          &TFicheParametrePreferencesRessources::CheckBoxAfficherPolesClick);
}

// Passes the same SaisieEnMinutes choice as the entry in PanelSaisieQuotite1DblClick, so change
// the two together to keep display and typing alike.
void TFicheParametrePreferencesRessources::AfficherApport() {
  PanelSaisieQuotite->setText(VersQString(TCustomTime::DureeEnChaine(
      InfosRessources().ServiceProfesseurParDefaut, false, !Times::Reglages().SaisieEnMinutes)));
}

// A stored 2 ticks the third button. A value above 3 matches no button, so none is ticked here.
void TFicheParametrePreferencesRessources::ActualiserRBNomParties() {
  const std::uint8_t nommage = ParametresRessources().NommagePartie;
  for (std::size_t i = 0; i < RBNomPartie.size(); ++i) {
    const QSignalBlocker bloqueur(RBNomPartie[i]);
    RBNomPartie[i]->setChecked(i == nommage);
  }
}

// Both blockers last to the end of the method, so neither box signals while the pair is set. A
// value other than 1 or 2 leaves both unticked.
void TFicheParametrePreferencesRessources::ActualiserCBNomParties() {
  const std::uint8_t affichage = ParametresRessources().NomsParties;
  const QSignalBlocker b1(CheckBoxNomParties);
  const QSignalBlocker b2(CheckBoxNomPartiesPartiel);
  CheckBoxNomParties->setChecked(affichage == 1);
  CheckBoxNomPartiesPartiel->setChecked(affichage == 2);
}

void TFicheParametrePreferencesRessources::RBNomPartie1Click(int tag) {
  // The range test keeps NommagePartie between 0 and 3, the values the buttons can show, and makes
  // the cast to a byte lossless.
  if (FicParametre::InitialisationEnCours || tag < 0 || tag > 3) return;
  ParametresRessources().NommagePartie = static_cast<std::uint8_t>(tag);
  FicParametre::SignalerModification();
}

// The boxes act as a choice of one or none. With 1 stored, ticking the partial name stores 2 and
// unticks the full name; unticking the partial name then stores 0.
void TFicheParametrePreferencesRessources::CheckBoxNomPartiesClick(QCheckBox* boite) {
  if (FicParametre::InitialisationEnCours) return;
  std::uint8_t& affichage = ParametresRessources().NomsParties;
  const auto tag = static_cast<std::uint8_t>(ControlesFiches::Tag(boite));
  if (boite->isChecked()) {
    // Stored before the refresh, which reads the setting again to untick the other box.
    affichage = tag;
    ActualiserCBNomParties();
  } else if (affichage == tag) {
    affichage = 0;
  } else {
    // Unticking a box that was not the current choice changes nothing, so no modification is
    // reported.
    return;
  }
  FicParametre::SignalerModification();
}

void TFicheParametrePreferencesRessources::CheckOptionNommerGroupesZemClick() {
  ParametresRessources().NomGroupeGEP = CheckOptionNommerGroupesZem->isChecked();
}

// Both bounds are accepted, 0 included. A refused value returns false before anything is stored,
// shown or reported, so the former one stays.
bool TFicheParametrePreferencesRessources::SaisirApport(std::int32_t minutes) {
  if (minutes < 0 || minutes > FicParametrePreferencesRessources::ApportMaximum) return false;
  InfosRessources().ServiceProfesseurParDefaut = minutes;
  AfficherApport();
  FicParametre::SignalerModification();
  return true;
}

void TFicheParametrePreferencesRessources::PanelSaisieQuotite1DblClick() {
  // Escape ends the entry, not the settings window, while the entry is open.
  TFicheParametresPrincipale* fenetre = FicParametre::FicheParametresPrincipale;
  // A working copy that opens the entry on the current value; the setting changes only if the
  // entry is accepted and SaisirApport agrees.
  std::int32_t duree = InfosRessources().ServiceProfesseurParDefaut;
  if (SaisieDuree::SaisirDuree(PanelSaisieQuotite, PanelSaisieQuotite->rect(), true, false,
                               !Times::Reglages().SaisieEnMinutes, 0, 0,
                               FicParametrePreferencesRessources::ApportMaximum, duree))
    SaisirApport(duree);
  // Runs whether the entry was accepted or not, and is skipped when there is no settings window.
  if (fenetre) fenetre->BtnFermer->setFocus();
}

bool TFicheParametrePreferencesRessources::eventFilter(QObject* objet, QEvent* e) {
  // A filter sees the event before the label does, even a disabled one, hence the isEnabled test.
  // Returning true ends the event here; the others go on to the base class.
  if (objet == PanelSaisieQuotite && e->type() == QEvent::MouseButtonDblClick &&
      PanelSaisieQuotite->isEnabled()) {
    PanelSaisieQuotite1DblClick();
    return true;
  }
  return TXeSkinFrame::eventFilter(objet, e);
}

void TFicheParametrePreferencesRessources::CheckBoxDisciplineClick() {
  InfosRessources().AfficherDisciplineProfesseur = CheckBoxDiscipline->isChecked() ? 1 : 0;
  // A parameter of the base, saved with it (a consulted base is never marked).
  FicParametre::SignalerModification();
}

void TFicheParametrePreferencesRessources::CheckBoxAfficherPolesClick() {
  // Kept in the program's settings at once; the main window's tree follows
  // at its next update.
  Registre::FixerOptionProgramme(Registre::OptionAffichagePoles,
                                 CheckBoxAfficherPoles->isChecked());
}

namespace FicParametrePreferencesRessources {

void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametrePreferencesRessources);
  // Annuler gives the poles' display option back.
  FicParametre::EnregistrerRestauration([] {
    // Read when the outer function is called, so that must happen before the user changes the
    // option; the inner function keeps this value by copy.
    const bool avant = Registre::OptionProgramme(Registre::OptionAffichagePoles);
    return std::function<void()>([avant] {
      // If the option was false and the user ticked the box, the restore finds true and writes
      // false; if nothing changed it writes nothing.
      if (Registre::OptionProgramme(Registre::OptionAffichagePoles) != avant)
        Registre::FixerOptionProgramme(Registre::OptionAffichagePoles, avant);
    });
  });
  FicParametre::EnregistrerOnglet(
      {"PREF", "PAGERESS", "FicEtatPageRessources", 3,
       [](QWidget* owner) { return new TFicheParametrePreferencesRessources(owner); }, -1, {}});
}

}  // namespace FicParametrePreferencesRessources
}  // namespace zem
