/*
 * Runs the window where a session of class councils is chosen and its councils, or the
 * participants, are listed below. Choosing a session makes it current, refills the councils list
 * with its extracted councils and refreshes the displays. Selecting councils writes a shared
 * selection, from which the councils rubric and its window are made again. Commands change the
 * model first, then have the sort values worked out, then read the list again, and this order
 * matters because the councils come already sorted. The rows hold no data: two vectors of numbers,
 * parallel to the lists, link each row to its session or council.
 */
#include "features/councils/ecrans/FicListeSessionEtConseil.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicChoixdateClotureConseil.h"
#include "features/councils/ecrans/FicCompositionConseil.h"
#include "features/councils/ecrans/FicDupliquerSession.h"
#include "features/councils/ecrans/FicListeParticipantConseil.h"
#include "features/councils/ecrans/FicPerCns.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "features/councils/ecrans/FicSessi.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinColorDialog.h"

namespace zem {

namespace {

namespace AS = WinAffSessionConseil;
namespace AC = WinAffConseilDeClasse;
namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
using Traduction::Traduire;

// The list kind of the councils' work group's list display.
constexpr std::uint8_t GenreListeConseils = 10;

// Keys and French texts of both lists, the buttons and the date choosers. The button labels come
// in a short and a long form, between which DisposerBoutons chooses.
const Traduction::TTexte TextesListe[] = {
    {"FicListeSessionEtConseilTitreListeSession", "Sessions de conseils de classe"},
    {"FicListeSessionEtConseilTitreListeConseils", "Conseils de classe"},
    {"FicListeSessionEtConseilTitreParticipants", "Participants"},
    {"FicListeSessionEtConseilNomSessionEnCreation", "Nouvelle session"},
    {"FicListeSessionNouveauCourt", "Nouvelle"},
    {"FicListeSessionNouveauLong", "Créer une session"},
    {"FicListeSessionEtConseilTitreNomSession", "Nom"},
    {"FicListeSessionEtConseilTitreDateDebutSession", "Début"},
    {"FicListeSessionEtConseilTitreDateFinSession", "Fin"},
    {"FicListeSessionEtConseilTitreDebutSession", "Heure"},
    {"FicListeSessionEtConseilTitreDuree", "Durée"},
    {"FicListeSessionEtConseilTitrePasHoraire", "Pas"},
    {"FicListeSessionEtConseilTitreNomPeriode", "Période"},
    {"FicListeSessionEtConseilNbMax", "Max."},
    {"FicListeSessionEtConseilHintNomSession", "Nom de la session"},
    {"FicListeSessionEtConseilHintDateDebutSession", "Premier jour de la session"},
    {"FicListeSessionEtConseilHintDateFinSession", "Dernier jour de la session"},
    {"FicListeSessionEtConseilHintDebutSession", "Heure de début des conseils"},
    {"FicListeSessionEtConseilHintDureeSession", "Durée de la session chaque jour"},
    {"FicListeSessionEtConseilHintPasHoraire", "Pas horaire de la session"},
    {"FicListeSessionEtConseilHintPeriodeSession", "Période de notes de la session"},
    {"FicListeSessionEtConseilHintNbMaxConseils", "Nombre maximum de conseils simultanés"},
    {"FicListeSessionEtConseil1h", "1h"},
    {"FicListeSessionEtConseil30mn", "30 mn"},
    {"FicListeSessionEtConseil15mn", "15 mn"},
    {"FicListeSessionEtConseil10mn", "10 mn"},
    {"FicListeSessionEtConseilTitreCouleur", "Coul."},
    {"FicListeSessionEtConseilTitreClasse", "Classes"},
    {"FicListeSessionEtConseilTitreEtat", "E"},
    {"FicListeSessionEtConseilTitreDateConseil", "Date"},
    {"FicListeSessionEtConseilTitreHeureDebutSession", "Heure"},
    {"FicListeSessionEtConseilTitreDureeConseil", "Durée"},
    {"FicListeSessionEtConseilTitreClotureDuConseil", "Clôture"},
    {"FicListeSessionEtConseilTitrePresidentConseil", "Président"},
    {"FicListeSessionEtConseilTitreSalleDuConseil", "Salle"},
    {"FicListeSessionEtConseilHintCouleurConseil", "Couleur du conseil"},
    {"FicListeSessionEtConseilHintClasseDuCoursConseil", "Classes du conseil"},
    {"FicListeSessionEtConseilHintEtatDuCoursConseil", "État du conseil"},
    {"FicListeSessionEtConseilHintDateConseil", "Date du conseil"},
    {"FicListeSessionEtConseilHintHeureConseil", "Heure de début du conseil"},
    {"FicListeSessionEtConseilHintDureeConseil", "Durée du conseil"},
    {"FicListeSessionEtConseilHintClotureConseil", "Date de clôture des notes"},
    {"FicListeSessionEtConseilHintPresidentConseil", "Président du conseil"},
    {"FicListeSessionEtConseilHintSalleConseil", "Salles du conseil"},
    {"FicListeConseilNouveauCourt", "Ajouter"},
    {"FicListeConseilNouveauLong", "Ajouter des conseils"},
    {"FicTaillBtnAjouterConseilGrand", "Ajouter des conseils"},
    {"FicTaillBtnModifierConseilGrand", "Modifier la session"},
    {"FicTaillBtnDupliquerConseilGrand", "Dupliquer la session"},
    {"FicTaillBtnCreerConseilPetit", "Ajouter"},
    {"FicTaillBtnModifierConseilPetit", "Modifier"},
    {"FicTaillBtnDupliquerConseilPetit", "Dupliquer"},
    {"FicListeSessionEtConseilBtnCreerConseilHint",
     "Ajouter des conseils pour des classes choisies"},
    {"FicListeSessionEtConseilBtnModifierSessionHint", "Modifier l'horaire de la session"},
    {"FicListeSessionEtConseilBtnDupliquerSessionHint", "Dupliquer la session"},
    {"FicListeSessionEtConseilDateDebut", "Premier jour de la session"},
    {"FicListeSessionEtConseilDateFin", "Dernier jour de la session"},
    {"WinAffConseilDeClasseClotureNote", "Date de clôture des notes"},
};

// Titre and Bulle are translation keys. Largeur is the width at creation, which Redimensionner
// later replaces with that of the display size.
struct TColonne {
  const char* Titre;
  const char* Bulle;
  int Largeur;
};
// Entry i describes column i + 1, the number that TexteSession and EditionSession switch on.
// Moving an entry means moving its cases and its row of widths as well.
const TColonne ColonnesSessions[] = {
    {"FicListeSessionEtConseilTitreNomSession", "FicListeSessionEtConseilHintNomSession", 140},
    {"FicListeSessionEtConseilTitreDateDebutSession",
     "FicListeSessionEtConseilHintDateDebutSession", 60},
    {"FicListeSessionEtConseilTitreDateFinSession", "FicListeSessionEtConseilHintDateFinSession",
     60},
    {"FicListeSessionEtConseilTitreDebutSession", "FicListeSessionEtConseilHintDebutSession", 49},
    {"FicListeSessionEtConseilTitreDuree", "FicListeSessionEtConseilHintDureeSession", 49},
    {"FicListeSessionEtConseilTitrePasHoraire", "FicListeSessionEtConseilHintPasHoraire", 49},
    {"FicListeSessionEtConseilTitreNomPeriode", "FicListeSessionEtConseilHintPeriodeSession", 42},
    {"FicListeSessionEtConseilNbMax", "FicListeSessionEtConseilHintNbMaxConseils", 40},
};
// Same numbering for the councils. Columns 1 and 3 are drawn as a colour and a square, so
// TexteConseil has no text for them.
const TColonne ColonnesConseils[] = {
    {"FicListeSessionEtConseilTitreCouleur", "FicListeSessionEtConseilHintCouleurConseil", 30},
    {"FicListeSessionEtConseilTitreClasse", "FicListeSessionEtConseilHintClasseDuCoursConseil", 92},
    {"FicListeSessionEtConseilTitreEtat", "FicListeSessionEtConseilHintEtatDuCoursConseil", 18},
    {"FicListeSessionEtConseilTitreDateConseil", "FicListeSessionEtConseilHintDateConseil", 42},
    {"FicListeSessionEtConseilTitreHeureDebutSession", "FicListeSessionEtConseilHintHeureConseil",
     42},
    {"FicListeSessionEtConseilTitreDureeConseil", "FicListeSessionEtConseilHintDureeConseil", 42},
    {"FicListeSessionEtConseilTitreClotureDuConseil", "FicListeSessionEtConseilHintClotureConseil",
     42},
    {"FicListeSessionEtConseilTitrePresidentConseil",
     "FicListeSessionEtConseilHintPresidentConseil", 42},
    {"FicListeSessionEtConseilTitreSalleDuConseil", "FicListeSessionEtConseilHintSalleConseil", 42},
};
// Widths by display size, smallest first.
constexpr int LargeursSessions[8][10] = {
    {35, 75, 65, 75, 80, 110, 110, 110, 110, 110}, {45, 53, 81, 60, 60, 60, 60, 60, 60, 60},
    {45, 53, 81, 60, 60, 60, 60, 60, 60, 60},      {35, 33, 36, 49, 49, 49, 49, 49, 49, 49},
    {35, 33, 36, 49, 49, 49, 49, 49, 49, 49},      {35, 33, 36, 49, 49, 49, 49, 49, 49, 49},
    {50, 55, 65, 80, 100, 120, 150, 150, 150, 150}, {30, 30, 30, 40, 40, 40, 40, 40, 40, 40},
};
// One line per column and ten sizes, indexed from 0: the classes' column takes 75 at size 3. That
// column is widened afterwards by PanelPreResize, so its value here counts mainly for the width
// asked of the window.
constexpr int LargeursConseils[9][10] = {
    {18, 22, 22, 30, 30, 30, 30, 30, 30, 30},      {50, 60, 65, 75, 104, 129, 161, 161, 161, 161},
    {18, 22, 25, 30, 30, 30, 30, 30, 30, 30},      {45, 45, 50, 60, 60, 60, 60, 60, 60, 60},
    {35, 42, 37, 50, 50, 50, 50, 50, 50, 50},      {38, 43, 35, 45, 45, 45, 45, 45, 45, 45},
    {35, 55, 88, 60, 70, 70, 70, 70, 70, 70},      {50, 45, 55, 68, 79, 79, 110, 110, 110, 110},
    {50, 45, 50, 75, 90, 90, 100, 100, 100, 100},
};

// Set by the constructor and cleared by the destructor. Menu commands go through it, so they must
// allow for null.
TFicheListeSessionsEtConseils*& CouranteListe() {
  static TFicheListeSessionsEtConseils* f = nullptr;
  return f;
}

// Serves existing sessions and also the one being created, whose first three columns are drawn
// from the same cases.
std::string TexteSession(const TSessionConseil& s, int colonne) {
  switch (colonne) {
    case 1:
      return s.Libelle.str();
    case 2:
      return FormatDateTime("dd/mm/yy", s.DateDebut);
    case 3:
      return FormatDateTime("dd/mm/yy", s.DateFin);
    case 4:
      return AS::HeureDeLaPlace(s.PlaceRelativeAZem);
    case 5:
      // The daily length is stored in places, not minutes: 14 places at 4 an hour make 14 * 60 / 4
      // = 210 minutes. A session without a step shows nothing, which also avoids dividing by zero.
      return s.PlacesParHeure > 0 ? TCustomTime::MinutesEnChaine(s.DureeParJour * 60 / s.PlacesParHeure)
                                  : std::string();
    case 6:
      switch (s.PlacesParHeure) {
        case 1:
          return Traduire("FicListeSessionEtConseil1h");
        case 2:
          return Traduire("FicListeSessionEtConseil30mn");
        case 4:
          return Traduire("FicListeSessionEtConseil15mn");
        // Any count other than 1, 2 or 4 places an hour is shown with this label, 6 for instance.
        default:
          return Traduire("FicListeSessionEtConseil10mn");
      }
    case 7:
      // The period may have been deleted since, in which case the cell stays empty.
      return WinPeriodeSessionConseil::Unite().Existe(s.PeriodeSessionConseil)
                 ? WinPeriodeSessionConseil::LibellePeriodeSessionConseil(s.PeriodeSessionConseil)
                 : std::string();
    default:
      // A maximum of 0 is shown as a dash and not as a number.
      return s.NbMaxConseils == 0 ? std::string("-") : std::to_string(s.NbMaxConseils);
  }
}

std::string TexteConseil(std::uint32_t conseil, int colonne) {
  switch (colonne) {
    case 2:
      return AC::TexteClasses(conseil);
    case 4:
      return AC::TexteDate(conseil);
    case 5:
      return AC::TexteHeure(conseil);
    case 6:
      return AC::TexteDuree(conseil);
    case 7:
      return AC::TexteCloture(conseil);
    case 8:
      return AC::TextePresident(conseil);
    case 9:
      return AC::TexteSalles(conseil);
    default:
      return {};
  }
}

// Makes the drawing of a title. The key is kept as a pointer, so it must be a text that lasts, as
// those of the tables do, and it is translated at each painting.
TProcDessinColonne Titre(const char* cle) {
  return [cle](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
    TCanevas& cv = l.Canvas();
    cv.Police.setBold(true);
    cv.EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_LEFT);
  };
}

}  // namespace

namespace FicListeSessionEtConseil {

TFicheListeSessionsEtConseils* FenetreCourante() { return CouranteListe(); }

// Gives null while no list form exists, so callers test it before use.
TAffichageListeConseils* AffichageListeConseils() {
  return CouranteListe() ? CouranteListe()->AffichageListeConseils() : nullptr;
}

// Tells whether the councils window may come up after a selection. Without any composition it may.
// The display of other participants and the two councils displays numbered below rule it out.
bool FenetreConseilsPourLaSelection() {
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  if (!c) return true;
  if (c->Fiche &&
      std::string_view(c->Fiche->ClasseFiche()) == "TFicheAffichageConseilAutreParticipant")
    return false;
  // The councils tab's session summary (2) and participants' unavailabilities (4).
  return !(c->Affichage &&
           (c->Affichage->NumeroAffichage == 2 || c->Affichage->NumeroAffichage == 4));
}

void Initialiser() {
  Traduction::AjouterTextes(TextesListe);
  // Only a way to make the form is registered. The form is built when the list window is first
  // needed, and its owner shares it through the pointer.
  WinArborescenceZEM::EnregistrerFenetreListe(
      "CONS", "CONS", "",
      {"TFicheListeSessionsEtConseils",
       [] { return std::make_shared<TFicheListeSessionsEtConseils>(); }});
  using WinCommandesMenus::DefinirOperation;
  // Turns a method of the form into a menu operation that ignores the menu's number. It does
  // nothing without a form or in consultation, so the methods passed to it are covered even where
  // they make no such test themselves.
  const auto surFenetre = [](void (TFicheListeSessionsEtConseils::*m)()) {
    return [m](std::int32_t) {
      if (TFicheListeSessionsEtConseils* f = CouranteListe(); f && !WinFichier::EnConsultation())
        (f->*m)();
    };
  };
  DefinirOperation("ICommandesListeConseils.ModifierCouleur",
                   surFenetre(&TFicheListeSessionsEtConseils::ChangerCouleurConseils));
  DefinirOperation("WinAffConseilDeClasse.ModifierDureeConseils",
                   surFenetre(&TFicheListeSessionsEtConseils::ModifierDureeConseils));
  DefinirOperation("WinAffConseilDeClasse.ModifierDatesCloture",
                   surFenetre(&TFicheListeSessionsEtConseils::ModifierDateClotureConseils));
  DefinirOperation("WinAffConseilDeClasse.SupprimerConseils",
                   surFenetre(&TFicheListeSessionsEtConseils::SupprimerConseilsSelectionnes));
  // The Edit menu's deletion in the councils' work group is "Supprimer la
  // session".
  DefinirOperation("WinAffConseilDeClasse.SupprimerSelection",
                   surFenetre(&TFicheListeSessionsEtConseils::DemanderSuppressionSession));
  DefinirOperation("WinAffConseilDeClasse.ToutSelectionnerConseils",
                   surFenetre(&TFicheListeSessionsEtConseils::ToutSelectionner));
  DefinirOperation("FicListeSessionEtConseil.AjouterConseils",
                   surFenetre(&TFicheListeSessionsEtConseils::BtnCreerClick));
  DefinirOperation("FicListeSessionEtConseil.DupliquerSession",
                   surFenetre(&TFicheListeSessionsEtConseils::BtnDupliquerClick));
  // The session's start, length and maximum from the Edit menu: the editor
  // opened on that field (1, 2, 3).
  DefinirOperation("FicListeSessionEtConseil.ModifierSession", [](std::int32_t focus) {
    // Not wrapped like the others, because the number is needed as the focus and the editor also
    // opens in consultation.
    if (TFicheListeSessionsEtConseils* f = CouranteListe(); f && AS::SessionCourante() != 0)
      f->BtnModifierClick(focus);
  });
  // The state commands in the councils' work group: the Tag's lowest bit
  // chooses the extracted councils, the Tag divided by 4 the action.
  DefinirOperation("WinAffConseilDeClasse.ModifierEtatConseils", [](std::int32_t tag) {
    TFicheListeSessionsEtConseils* f = CouranteListe();
    if (!f || WinFichier::EnConsultation()) return;
    // Tag 8 applies action 2 to the selected councils, and tag 9 the same action to the extracted
    // ones, as the integer division drops the lowest bits.
    const bool selection = (tag & 1) == 0;
    const std::vector<std::uint32_t> conseils =
        selection ? AC::ConseilsSelectionnes() : WinConseilDeClasse::ListeConseilsExtraitsDeSession(AS::SessionCourante());
    // An empty result means no council changed, and then nothing is refreshed.
    if (!AC::ModifierEtatConseils(conseils, selection, tag / 4).empty()) {
      f->RemplirListeConseils(false);
      WinAffichage::ActualiserAffichage(false, 0, 0, 0);
    }
  });
  // The Extract menu's councils of the current session: all of them, or
  // those of a teacher.
  DefinirOperation("WinExtra.ExtraireTousLesConseils", [](std::int32_t) {
    // Extraction works within a session, so without a current one the command does nothing.
    if (AS::SessionCourante() == 0) return;
    WinExtra::ExtraireTousLesConseils(AS::SessionCourante());
    // The extraction is done even without the form, and the list is read again only if there is
    // one.
    if (TFicheListeSessionsEtConseils* f = CouranteListe()) f->RemplirListeConseils(false);
  });
  DefinirOperation("WinExtra.ExtraireConseilsDUnProfesseur", [](std::int32_t) {
    if (AS::SessionCourante() == 0) return;
    WinExtra::ExtraireConseilsDUnProfesseur(AS::SessionCourante());
    if (TFicheListeSessionsEtConseils* f = CouranteListe()) f->RemplirListeConseils(false);
  });
  // The dialogs opened from this window are initialised with it.
  FicChoixdateClotureConseil::Initialiser();
  FicCompositionConseil::Initialiser();
  FicSessi::Initialiser();
  FicDupliquerSession::Initialiser();
  FicPerCns::Initialiser();
}

// The form is not destroyed here, since it belongs to whoever holds the shared pointer. Only the
// access to it is closed.
void Finaliser() { CouranteListe() = nullptr; }

}  // namespace FicListeSessionEtConseil

TCustomFicheListeSessionsConseils::TCustomFicheListeSessionsConseils(QWidget* parent)
    : TCustomFicheListe(parent) {}

TCustomFicheListeSessionsConseils::~TCustomFicheListeSessionsConseils() = default;

// Builds the three panels (sessions, councils, participants) and the button bar under one
// container, which is lent to the main window by Afficher. The participants panel takes the place
// of the councils one when it is needed.
TFicheListeSessionsEtConseils::TFicheListeSessionsEtConseils(QWidget* parent)
    : TCustomFicheListeSessionsConseils(parent) {
  setObjectName(QStringLiteral("FicheListeSessionsEtConseils"));
  PanelFenetreSessionsEtConseils = new QWidget(this);
  PanelFenetreSessionsEtConseils->setObjectName(QStringLiteral("PanelFenetreSessionsEtConseils"));
  PanelFenetreSessions = new QWidget(PanelFenetreSessionsEtConseils);
  PanelFenetreSessions->setObjectName(QStringLiteral("PanelFenetreSessions"));
  PanelTitreSessionConseil = new TXeSkinPanelTitre(PanelFenetreSessions);
  PanelTitreSessionConseil->setObjectName(QStringLiteral("PanelTitreSessionConseil"));
  PanelTitreSessionConseil->SetTypeTitre(TT_Principal);
  PanelTitreSessionConseil->SetBoutonFermer(false);
  ListeSessions = new TXeSkinListe(PanelFenetreSessions);
  ListeSessions->setObjectName(QStringLiteral("ListeSessions"));
  ListeSessions->SetXeSkinData(Habillage(1));
  PanelBoutonSession = new QWidget(PanelFenetreSessionsEtConseils);
  PanelBoutonSession->setObjectName(QStringLiteral("PanelBoutonSession"));
  const auto bouton = [this](const char* nom) {
    auto* b = new TXebsSkinButton(PanelBoutonSession);
    b->setObjectName(VersQString(nom));
    return b;
  };
  BtnCreer = bouton("BtnCreer");
  BtnModifier = bouton("BtnModifier");
  BtnDupliquer = bouton("BtnDupliquer");
  // A first layout with fixed arguments, before any display exists. Afficher works it out again
  // for the actual size.
  DisposerBoutons(AS::DispositionBoutonsSession(1, 9, false));
  // The lambdas drop the checked state sent with the signal. Connected directly, it would reach
  // BtnModifierClick as its focus number.
  connect(BtnCreer, &QPushButton::clicked, this, [this] { BtnCreerClick(); });
  connect(BtnModifier, &QPushButton::clicked, this, [this] { BtnModifierClick(); });
  connect(BtnDupliquer, &QPushButton::clicked, this, [this] { BtnDupliquerClick(); });
  PanelFenetreConseils = new QWidget(PanelFenetreSessionsEtConseils);
  PanelFenetreConseils->setObjectName(QStringLiteral("PanelFenetreConseils"));
  TitreConseils = new TXeSkinPanelTitre(PanelFenetreConseils);
  TitreConseils->setObjectName(QStringLiteral("TitreConseils"));
  TitreConseils->SetTypeTitre(TT_Principal);
  TitreConseils->SetBoutonFermer(false);
  ListeConseils = new TXeSkinListe(PanelFenetreConseils);
  ListeConseils->setObjectName(QStringLiteral("ListeConseils"));
  ListeConseils->SetXeSkinData(Habillage(1));
  PanelFenetreParticipants = new QWidget(PanelFenetreSessionsEtConseils);
  PanelFenetreParticipants->setObjectName(QStringLiteral("PanelFenetreParticipants"));
  PanelTitreParticipants = new TXeSkinPanelTitre(PanelFenetreParticipants);
  PanelTitreParticipants->setObjectName(QStringLiteral("PanelTitreParticipants"));
  PanelTitreParticipants->SetTypeTitre(TT_Principal);
  PanelTitreParticipants->SetBoutonFermer(false);
  // Empty holder that receives the list lent by the participants form.
  ZemPanel1 = new QWidget(PanelFenetreParticipants);
  ZemPanel1->setObjectName(QStringLiteral("ZemPanel1"));
  PanelFenetreParticipants->hide();

  TitreCourt = Traduire("FicListeSessionEtConseilTitreListeSession");
  TitreLong = TitreCourt;
  PreparerListeRessources(*ListeSessions, Traduire("FicListeSessionNouveauCourt"),
                          Traduire("FicListeSessionNouveauLong"), "");
  ListeSessions->SetAvecBoutonCle(false);
  PreparerListeRessources(*ListeConseils, Traduire("FicListeConseilNouveauCourt"),
                          Traduire("FicListeConseilNouveauLong"), "");
  ListeConseils->SetAvecBoutonCle(false);
  // The councils are added by the button, not by a creation row.
  for (TXeSkinListe* l : {ListeSessions, ListeConseils}) {
    // The options are copied, adjusted and set back. The sessions list allows a single selection,
    // because everything below it shows one session.
    TZemOptions zem = l->GetZemOptions();
    if (l == ListeConseils) zem.Exclure(AvecCreation);
    if (l == ListeSessions) zem.Exclure(AvecMultiSelec);
    if (WinFichier::EnConsultation())
      for (TZemOption o : {AvecCreation, AvecSuppression, AvecModification}) zem.Exclure(o);
    l->SetZemOptions(zem);
  }
  // Only the title line is fixed for the councils, whatever the access, since they have no
  // creation row.
  ListeConseils->SetRowCount(1);
  ListeConseils->SetFixedRows(1);
  if (WinFichier::EnConsultation()) {
    // In consultation the sessions list loses its creation row too, which leaves the title line
    // alone.
    ListeSessions->SetRowCount(1);
    ListeSessions->SetFixedRows(1);
  }
  ListeSessions->SurSelection = [this](TZemCustomList&) { SelectionnerSession(); };
  ListeSessions->SurSuppression = [this](TZemCustomList&) { DemanderSuppressionSession(); };
  // Letters typed over the list go to the first session of that name.
  ListeSessions->SurParseur = [this](TZemCustomList&, const std::string& texte) {
    // Ranks in the model start at 0 and rows in the list at 1, hence the addition.
    return AS::RangSessionDuTexte(sessions_, texte) + 1;
  };
  ListeSessions->ListeInterne()->SurAccederInfoFantome = [this](TZemCustomList& l, int,
                                                                 int ligne) {
    const TSessionConseil* s = SC::Unite().Vue().Si(SessionDeLigne(ligne - l.FixedRows() + 1));
    return s ? s->Libelle.str() : std::string();
  };
  ListeConseils->SurSelection = [this](TZemCustomList&) { ListeConseilsSurSelection(); };
  ListeConseils->SurSuppression = [this](TZemCustomList&) { SupprimerConseilsSelectionnes(); };
  ListeConseils->SetNombreTris(1);
  ListeConseils->SurTrierColonnes = [this](TXeSkinListe& l, int) {
    // The name received is the column number as text, because that is how DefinirColonnes names
    // the columns.
    TrierConseils(l.GetColonneTri(1));
  };
  // Stays hidden until Afficher has given it a parent.
  PanelFenetreSessionsEtConseils->hide();
  CouranteListe() = this;
}

TFicheListeSessionsEtConseils::~TFicheListeSessionsEtConseils() {
  // The comparison keeps the end of an older form from erasing the pointer to a newer one.
  if (CouranteListe() == this) CouranteListe() = nullptr;
}

// Gives the session of a row counted from 1, or 0 for any row outside the list. No session has the
// number 0, so callers use it as the sign of none.
std::uint32_t TCustomFicheListeSessionsConseils::SessionDeLigne(int rang) const {
  return rang >= 1 && rang <= static_cast<int>(sessions_.size())
             ? sessions_[static_cast<std::size_t>(rang - 1)]
             : 0;
}

// Same rule as for the sessions: rows from 1, and 0 when the row has no council.
std::uint32_t TFicheListeSessionsEtConseils::ConseilDeLigne(int rang) const {
  return rang >= 1 && rang <= static_cast<int>(conseils_.size())
             ? conseils_[static_cast<std::size_t>(rang - 1)]
             : 0;
}

// Defines both lists again from their tables. Drawings look up the session or council at the
// moment they run, so an entry deleted in between leaves an empty cell and not a stale one.
void TFicheListeSessionsEtConseils::DefinirColonnes() {
  ListeSessions->SupprimerColonnes();
  for (int i = 0; i < 8; ++i) {
    const TColonne& c = ColonnesSessions[i];
    const int colonne = i + 1;
    // Only the name and the two dates can be entered on the creation row, so the other columns get
    // no drawing for it.
    TProcDessinColonne creation = nullptr;
    if (colonne <= 3)
      creation = [colonne](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        if (WinFichier::EnConsultation()) return;
        TCanevas& cv = l.Canvas();
        const TSessionConseil& e = AS::SessionEnCreation();
        // While no name is typed, the cell shows an invitation in bold navy instead of an empty
        // space.
        if (colonne == 1 && e.Libelle.str().empty()) {
          cv.Police.setBold(true);
          cv.CouleurPolice = clNavy;
          cv.EcrireTexteCellule(r, 3, 2, Traduire("FicListeSessionEtConseilNomSessionEnCreation"),
                                DT_LEFT);
          return;
        }
        // A date of zero or less means none was entered yet, and the cell stays blank.
        if (e.DateDebut <= 0) return;
        cv.EcrireTexteCellule(r, 3, 2, TexteSession(e, colonne), DT_LEFT);
      };
    // The column number also serves as the column's name, and TrierConseils gets it back as the
    // sort key.
    ListeSessions->AjouterColonne(
        std::to_string(colonne), c.Largeur, Titre(c.Titre), creation,
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
          const std::uint32_t session = SessionDeLigne(ligne - l.FixedRows() + 1);
          const TSessionConseil* s = SC::Unite().Vue().Si(session);
          if (!s) return;
          TCanevas& cv = l.Canvas();
          // A session with councils keeps its step.
          if (colonne == 6 && !etat.Contient(gdSelected) && !WinFichier::EnConsultation() &&
              AC::NombreConseilsDeSession(session) > 0) {
            // The grey marks a step that is fixed. It is left out on a selected row, to keep the
            // selection colour, and in consultation, where nothing can be edited anyway.
            cv.CouleurPinceau = static_cast<TColor>(0xE8E8E8);
            cv.RemplirRect(r);
          }
          cv.EcrireTexteCellule(r, 3, 2, TexteSession(*s, colonne), DT_LEFT);
        },
        EditionSession(colonne), Traduire(c.Bulle));
  }
  ListeSessions->SetOrdreSaisie(1, 3);

  ListeConseils->SupprimerColonnes();
  for (int i = 0; i < 9; ++i) {
    const TColonne& c = ColonnesConseils[i];
    const int colonne = i + 1;
    ListeConseils->AjouterColonne(
        std::to_string(colonne), c.Largeur, Titre(c.Titre), nullptr,
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
          const std::uint32_t conseil = ConseilDeLigne(ligne - l.FixedRows() + 1);
          // The council may have been deleted since the rows were filled, so its existence is
          // tested before its record is read.
          if (conseil == 0 || !CC::Unite().Existe(conseil)) return;
          TCanevas& cv = l.Canvas();
          const std::uint8_t etatCours = AC::EtatConseil(conseil);
          if (colonne == 1) {
            // The colour is inset by 2 pixels, which leaves a margin between the squares of
            // neighbouring rows.
            cv.CouleurPinceau = static_cast<TColor>(CC::Unite().Vue()[conseil].CouleurConseil);
            cv.RemplirRect(r.adjusted(2, 2, -2, -2));
            return;
          }
          if (colonne == 3) {
            // The state as a square: filled when placed, framed when not.
            const QRect carre(r.center().x() - 4, r.center().y() - 4, 9, 9);
            // The frame has the colour of the state in both cases. Only the inside changes, to
            // white, for a council that is not placed.
            cv.CouleurPinceau = WinCours::EstPlace(etatCours)
                                    ? static_cast<TColor>(WinAffCoursCellules::CouleurEtat(etatCours))
                                    : clWhite;
            cv.CouleurCrayon = static_cast<TColor>(WinAffCoursCellules::CouleurEtat(etatCours));
            cv.Rectangle(carre);
            return;
          }
          if (colonne >= 4 && !etat.Contient(gdSelected)) {
            cv.CouleurPolice = static_cast<TColor>(WinAffCoursCellules::CouleurEtat(etatCours));
            // These four columns get a grey background because EditionConseil has no entry for
            // them.
            if ((colonne == 4 || colonne == 5 || colonne == 8 || colonne == 9) &&
                !WinFichier::EnConsultation()) {
              cv.CouleurPinceau = static_cast<TColor>(0xF0F0F0);
              cv.RemplirRect(r);
            }
          }
          cv.EcrireTexteCellule(r, 3, 2, TexteConseil(conseil, colonne), DT_LEFT);
        },
        EditionConseil(colonne), Traduire(c.Bulle));
  }
  // Shows again the sort already in force in the model, which the removal of the columns took off
  // the title.
  ListeConseils->SetColonneTri(1, AC::ColonneTri());
}

// Builds the editor of one sessions column. Names are typed in the cell, dates and periods chosen
// in a dialog, and the remaining columns open the session editor. The number 0 stands for the
// creation row when calling the model.
TProcEditionColonne TFicheListeSessionsEtConseils::EditionSession(int colonne) {
  return [this, colonne](TZemCustomList& l, int col, int ligne, bool& continuer,
                         TypeToucheDeValidation& touche) {
    if (WinFichier::EnConsultation()) {
      continuer = false;
      return;
    }
    // The creation row is the last of the fixed lines, just above the first session.
    const bool creation = ligne == l.FixedRows() - 1;
    const std::uint32_t session = creation ? 0 : SessionDeLigne(ligne - l.FixedRows() + 1);
    if (!creation && session == 0) {
      continuer = false;
      return;
    }
    switch (colonne) {
      case 1: {
        std::string texte = creation ? AS::SessionEnCreation().Libelle.str()
                                     : SC::LibelleSessionConseil(session);
        const bool saisi = Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 20,
                                                            true, true, nullptr, touche, texte);
        if (!saisi) {
          continuer = false;
          return;
        }
        // A refused name beeps and ends the entry. The repaint below then shows the name that is
        // stored.
        if (!AS::SaisirLibelle(session, texte)) {
          QApplication::beep();
          continuer = false;
        }
        // The name can change the order of the sessions and appears in the titles, so everything
        // is read again. For the creation row a repaint is enough.
        if (!creation) Actualiser(0);
        ListeSessions->Invalider();
        return;
      }
      case 2:
      case 3:
        EditerDate(colonne, ligne);
        // The date dialog replaces the entry in the cell, so the list must not go on by itself to
        // another column.
        continuer = false;
        return;
      case 7:
        continuer = false;
        // A period belongs to an existing session: the creation row has none to receive it.
        if (!creation) ChoisirPeriodeSession();
        return;
      default:
        // Reached by the start hour, length, step and maximum, none of which can be entered on the
        // creation row.
        continuer = false;
        // The start hour, the daily length and the maximum put the focus
        // on their control; the step on none.
        if (!creation) BtnModifierClick(colonne == 4 ? 1 : colonne == 5 ? 2 : colonne == 8 ? 3 : 4);
        return;
    }
  };
}

// Asks for the first or last day of a session. On the creation row, giving the last day can make
// the session, which is then selected and opened in the editor. Otherwise the lists are simply
// read again.
void TFicheListeSessionsEtConseils::EditerDate(int colonne, int ligne) {
  const int premiere = ListeSessions->GetFixedRows();
  const bool creation = ligne == premiere - 1;
  const std::uint32_t session = creation ? 0 : SessionDeLigne(ligne - premiere + 1);
  TSessionConseil s = AS::SessionEnCreation();
  // Starts from the pending session and replaces it with the stored one when the row has one. A
  // session that no longer exists ends the entry.
  if (!creation && !SC::CopierSessionConseil(session, s)) return;
  // A new session has no last day yet, so the model proposes one.
  TDateTime date = colonne == 2 ? s.DateDebut : (creation ? AS::FinProposee() : s.DateFin);
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  int a1 = 0, a2 = 0, m = 0, j = 0;
  // Only the two years are used, and the month and day are overwritten by the second call. A
  // school year from September to July thus allows any day from January of the first calendar year
  // to December of the second.
  DecodeDate(base.DateDebutAnnee, a1, m, j);
  DecodeDate(base.DateFinAnnee, a2, m, j);
  if (!FicChoixdateClotureConseil::ChoisirDateCloture(
          QCursor::pos(), date, false, EncodeDate(a1, 1, 1), EncodeDate(a2, 12, 31),
          colonne == 2 ? "FicListeSessionEtConseilDateDebut" : "FicListeSessionEtConseilDateFin"))
    return;
  bool creee = false;
  const bool ok = colonne == 2 ? AS::SaisirDateDebut(session, date)
                               : AS::SaisirDateFin(session, date, &creee);
  if (!ok) {
    // After a refusal the repaint restores the stored date in the cell.
    QApplication::beep();
    ListeSessions->Invalider();
    return;
  }
  if (creee) {
    // Read before the refresh below, while the session just made is the current one.
    const std::uint32_t nouvelle = AS::SessionCourante();
    // The rows must include the new session before the selection is applied, because
    // AppliquerSelection looks for it among them.
    RemplirSessions();
    TListeNumeros liste{};
    Traces::InitialiserListe(liste);
    Traces::InsererTrie(nouvelle, liste);
    AppliquerSelection(liste);
    Traces::LibererListe(liste);
    // Makes the councils, titles and buttons follow the new session before its editor opens.
    SelectionnerSession();
    BtnModifierClick(0);
    return;
  }
  Actualiser(0);
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

// Builds the editor of one councils column. Colour and length act on all the selected councils,
// while the closing date typed in the cell concerns this council alone.
TProcEditionColonne TFicheListeSessionsEtConseils::EditionConseil(int colonne) {
  return [this, colonne](TZemCustomList& l, int, int ligne, bool& continuer,
                         TypeToucheDeValidation&) {
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    const std::uint32_t conseil = ConseilDeLigne(ligne - l.FixedRows() + 1);
    if (conseil == 0) return;
    switch (colonne) {
      case 1:
        ChangerCouleurConseils();
        return;
      case 6:
        ModifierDureeConseils();
        return;
      case 7: {
        // Noted before the change, because it decides both how the chooser opens and whether the
        // entry goes on afterwards.
        const bool avaitDate = CC::Unite().Vue()[conseil].ClotureNotes > 0;
        TDateTime date = AC::DateClotureProposee(conseil);
        const TypeInfosBase& base = WinPreference::InfosBaseCourante();
        if (!FicChoixdateClotureConseil::ChoisirDateCloture(QCursor::pos(), date, avaitDate,
                                                            base.DateDebutAnnee, base.DateFinAnnee))
          return;
        if (AC::ModifierDateClotureConseils({conseil}, date, false)) {
          // The sort values must be worked out before the list is read again, or the council could
          // stay at its former place.
          AC::CalculerValeursTri(AS::SessionCourante());
          RemplirListeConseils(false);
          WinAffichage::ActualiserAffichage(false, 0, 0, 0);
        }
        // A council that had no date lets the entry move on, while a corrected date ends it.
        continuer = !avaitDate;
        return;
      }
      default:
        return;
    }
  };
}

// Lends the container to the given parent and fills it. The order counts: columns, then sessions,
// then the saved selection, then the panel to show below, and last the publication of the session,
// which needs all of these.
void TFicheListeSessionsEtConseils::Afficher(QWidget* parent, std::uint16_t options) {
  // Lives only while the list is shown. Masquer destroys it.
  affichage_ = std::make_unique<TAffichageListeConseils>(*this);
  PanelFenetreSessionsEtConseils->hide();
  DefinirColonnes();
  PanelFenetreSessionsEtConseils->setParent(parent);
  PanelTitreSessionConseil->SetCaption(RecupereTitre(options));
  // Changing the parent hid the container, so it is shown again here.
  PanelFenetreSessionsEtConseils->show();
  // The width tables have ten sizes, so the index stops at 9.
  DisposerBoutons(std::min<std::size_t>(WinAffichage::IndiceTailleCourante, 9));
  RemplirSessions();
  AppliquerSelection(WinAffichage::InfosListe(GenreListeConseils).Selection);
  // The display that shows the participants' unavailabilities is kind 4 of
  // the councils tab.
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  AfficherParticipants(c && c->Affichage && c->Affichage->NumeroAffichage == 4);
  // True keeps the selected councils if the session shown is still the current one, as when coming
  // back from another display.
  SelectionnerSession(true);
  // The main window shows the session's weeks while the list shows.
  AS::AfficherDomaineSession();
}

// Swaps the councils panel and the participants one. The participants list is made on the way in
// and freed on the way out, so it exists only while it shows.
void TFicheListeSessionsEtConseils::AfficherParticipants(bool afficher) {
  // Without a change nothing is done, which keeps a repeated call from making the participants
  // list again.
  if (participants_ == afficher) return;
  // Set before the rest, because the layout at the end reads this flag to place the lent list.
  participants_ = afficher;
  PanelFenetreConseils->setVisible(!afficher);
  PanelFenetreParticipants->setVisible(afficher);
  if (afficher) {
    // The mode is set before the list is created, since its first filling already depends on it.
    WinAffParticipantConseil::DefinirModeAutresParticipants(false);
    FicListeParticipantConseil::CreerListeParticipants(ZemPanel1);
  } else {
    FicListeParticipantConseil::LibererListeParticipants();
  }
  PanelPreResize();
}

void TFicheListeSessionsEtConseils::ActualiserParticipants() {
  if (!participants_) return;
  std::string titre;
  // The handle is tested before the table is read, as no session can be looked up without it. The
  // title is then only the word for participants, with no session name in front.
  if (const TSessionConseil* s =
          SC::Unite().Handle() ? SC::Unite().Vue().Si(AS::SessionCourante()) : nullptr) {
    titre = s->Libelle.str();
    titre += " - ";
  }
  titre += Traduire("FicListeSessionEtConseilTitreParticipants");
  PanelTitreParticipants->SetCaption(titre);
  if (TFicheListeParticipantConseil* f = FicListeParticipantConseil::Instance())
    f->ActualiserAffichageRessourceConvoquee(true);
}

// Sets the column widths for the display size, then narrows the rectangle to what the widest list
// needs. It is not widened: if 560 is needed, 700 becomes 560, but 400 stays 400.
void TFicheListeSessionsEtConseils::Redimensionner(TypeTailleAffichage& taille,
                                                   TRectAffichage& rect) {
  const std::size_t indice = std::min<std::size_t>(taille.IndiceTaille, 9);
  int largeur = 2;
  for (int i = 0; i < 8; ++i) {
    // The size index is common to both tables, and each column adds one pixel to the total for its
    // separation.
    ListeSessions->SetLargeurColonne(i + 1, LargeursSessions[i][indice]);
    // The width the column took: no less than what it shows needs.
    largeur += ListeSessions->GetLargeurColonne(i + 1) + 1;
  }
  int largeurConseils = 2;
  for (int i = 0; i < 9; ++i) {
    ListeConseils->SetLargeurColonne(i + 1, LargeursConseils[i][indice]);
    largeurConseils += ListeConseils->GetLargeurColonne(i + 1) + 1;
  }
  largeur = std::max(largeur, largeurConseils) + 20;
  // The participants list counts only while it is shown, and its own size is applied before its
  // width is asked for.
  if (TFicheListeParticipantConseil* f = FicListeParticipantConseil::Instance(); f && participants_) {
    f->CalculerTailleDansListeParticipants(taille);
    largeur = std::max(largeur, f->LargeurNecessaire() + 25);
  }
  rect.Right = rect.Left + std::min(rect.Largeur(), largeur);
  PanelFenetreSessionsEtConseils->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  // Comes before the layout, which reserves a strip for the buttons according to whether they are
  // visible.
  DisposerBoutons(indice);
  PanelPreResize();
}

// Chooses the layout for the present display, taking display 1 when there is none. Consultation is
// passed on, as it can change what is offered.
void TFicheListeSessionsEtConseils::DisposerBoutons(std::size_t indiceTaille) {
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  DisposerBoutons(AS::DispositionBoutonsSession(c && c->Affichage ? c->Affichage->NumeroAffichage : 1,
                                                indiceTaille, WinFichier::EnConsultation()));
}

void TFicheListeSessionsEtConseils::DisposerBoutons(const AS::TDispositionBoutonsSession& d) {
  struct Bouton {
    TXebsSkinButton* Bouton;
    const char *Court, *Long, *Bulle;
  };
  const Bouton boutons[] = {
      {BtnCreer, "FicTaillBtnCreerConseilPetit", "FicTaillBtnAjouterConseilGrand",
       "FicListeSessionEtConseilBtnCreerConseilHint"},
      {BtnModifier, "FicTaillBtnModifierConseilPetit", "FicTaillBtnModifierConseilGrand",
       "FicListeSessionEtConseilBtnModifierSessionHint"},
      {BtnDupliquer, "FicTaillBtnDupliquerConseilPetit", "FicTaillBtnDupliquerConseilGrand",
       "FicListeSessionEtConseilBtnDupliquerSessionHint"},
  };
  for (const Bouton& b : boutons) {
    b.Bouton->SetCaption(Traduire(d.Courts ? b.Court : b.Long));
    // An empty text removes the hint left by an earlier layout.
    b.Bouton->setToolTip(d.Bulles ? VersQString(Traduire(b.Bulle)) : QString());
  }
  PanelBoutonSession->setVisible(d.Visibles);
}

// Places every panel by hand. For a height of 600, the sessions take 200, the buttons start at 202
// and the lower panel at 231, which leaves it 369, of which 341 for its list. Must run again after
// any change of size, of buttons or of lower panel.
void TFicheListeSessionsEtConseils::PanelPreResize() {
  const int largeur = PanelFenetreSessionsEtConseils->width();
  const int hauteur = PanelFenetreSessionsEtConseils->height();
  // A third of the height, but at least 90, so a few sessions stay visible in a low window.
  const int tiers = std::max(90, hauteur / 3);
  PanelFenetreSessions->setGeometry(5, 0, largeur - 5, tiers);
  PanelTitreSessionConseil->setGeometry(0, 0, largeur - 5, 22);
  // The lower bound of 0 avoids a negative height when the window is smaller than the title.
  ListeSessions->setGeometry(0, 28, largeur - 5, std::max(0, tiers - 28));
  int y = tiers + 2;
  // When the buttons are hidden, their 29 pixels go to the panel below.
  if (PanelBoutonSession->isVisible()) {
    PanelBoutonSession->setGeometry(5, y, largeur - 5, 25);
    const int l3 = (largeur - 5) / 3;
    BtnCreer->setGeometry(0, 0, l3 - 2, 25);
    BtnModifier->setGeometry(l3, 0, l3 - 2, 25);
    // The last button takes what the division left over: for 332 pixels, two thirds start at 220
    // and it gets 112 instead of 110.
    BtnDupliquer->setGeometry(2 * l3, 0, largeur - 5 - 2 * l3, 25);
    y += 29;
  }
  // Occupies the same place as the councils panel further down. Only one of the two is visible.
  PanelFenetreParticipants->setGeometry(5, y, largeur - 5, std::max(0, hauteur - y));
  PanelTitreParticipants->setGeometry(0, 0, largeur - 5, 22);
  ZemPanel1->setGeometry(0, 28, largeur - 5, std::max(0, hauteur - y - 28));
  if (TFicheListeParticipantConseil* f = FicListeParticipantConseil::Instance(); f && participants_)
    f->ListeParticipants->setGeometry(0, 0, ZemPanel1->width(), ZemPanel1->height());
  PanelFenetreConseils->setGeometry(5, y, largeur - 5, std::max(0, hauteur - y));
  TitreConseils->setGeometry(0, 0, largeur - 5, 22);
  ListeConseils->setGeometry(0, 28, largeur - 5, std::max(0, hauteur - y - 28));
  // The classes' column takes what the others leave.
  int autres = 0;
  for (int i = 1; i <= 9; ++i)
    if (i != 2) autres += ListeConseils->GetLargeurColonne(i) + 1;
  // With a width of 500 and 350 taken by the others, the classes get 500 - 5 - 350 - 22 = 123.
  // Below 80 the column stops shrinking.
  ListeConseils->SetLargeurColonne(2, std::max(80, largeur - 5 - autres - 22));
}

// The vector and the rows are renewed together: row r is sessions_[r - 1] until the next call.
void TFicheListeSessionsEtConseils::RemplirSessions() {
  sessions_ = AS::SessionsDansLOrdre();
  ListeSessions->InitialiserLignes(static_cast<int>(sessions_.size()), 2);
}

// Reads both lists again and keeps the session selected. It does not publish a new choice, so the
// current session and the selected councils stay as they are.
void TFicheListeSessionsEtConseils::Actualiser(std::uint8_t) {
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  // Taken before the rows are renewed, because it is read from the rows through sessions_.
  RecupereSelection(selection);
  RemplirSessions();
  // When no row was selected, the selection saved by the last publication is used instead.
  AppliquerSelection(selection.Nombre != 0
                         ? selection
                         : WinAffichage::InfosListe(GenreListeConseils).Selection);
  // Each number list initialised here is freed here, on the single way out of the method.
  Traces::LibererListe(selection);
  ListeSessions->Invalider();
  RemplirListeConseils(false);
  ActualiserParticipants();
}

void TFicheListeSessionsEtConseils::Masquer() {
  // The period displayed before comes back whenever the list goes, and the
  // councils window its selection showed goes with it (leaving the councils
  // for another tab must not leave it floating over the other displays).
  AS::RestaurerDomaineAffiche();
  FicRbCns::Masquer();
  // When another kind of list is current, only the period and the councils window are dealt with,
  // and the rest of the form is left as it is.
  if (WinAffichage::GenreListeCourante() != GenreListeConseils) return;
  affichage_.reset();
  sessions_.clear();
  conseils_.clear();
  WinAffichage::EtatAffichages.ConseilsSelectionnes = false;
  WinAffichage::EtatAffichages.ConseilsNonSelectionnes = false;
  // Frees the participants list before its panel leaves the window. This also clears the flag, so
  // a later display can create the list again.
  AfficherParticipants(false);
  PanelFenetreSessionsEtConseils->hide();
  // Taken back by the form, so the container does not depend on the life of the window it was lent
  // to.
  PanelFenetreSessionsEtConseils->setParent(this);
}

// Fills the given list with the sessions selected, after emptying it. The numbers are inserted in
// sorted order, so they do not follow the order of the rows.
void TCustomFicheListeSessionsConseils::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  for (int i = 1; i <= RecupereListe()->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t s = SessionDeLigne(RecupereListe()->LigneSelectionnee(i)))
      Traces::InsererTrie(s, liste);
}

// Selects the first listed session that is still among the rows, and only that one. Numbers
// without a row are passed over, so a list naming deleted sessions is harmless to apply.
void TCustomFicheListeSessionsConseils::AppliquerSelection(const TListeNumeros& liste) {
  RecupereListe()->ViderSelection();
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) {
    const auto it = std::find(sessions_.begin(), sessions_.end(), liste.Valeur(i));
    if (it != sessions_.end()) {
      RecupereListe()->SelectionnerLigne(static_cast<int>(it - sessions_.begin()) + 1);
      break;
    }
  }
  // Without a selection, the first session is the one shown.
  if (RecupereListe()->NombreLignesSelectionnees() == 0 && !sessions_.empty())
    RecupereListe()->SelectionnerLigne(1);
  RecupereListe()->Invalider();
}

// Publishes the selected session to the rest of the program: current session, flags, buttons,
// councils, titles and displays. With garderConseils the selected councils survive, provided the
// session has not changed.
void TFicheListeSessionsEtConseils::SelectionnerSession(bool garderConseils) {
  // The refreshes below may report a selection in turn, and such nested calls are ignored until
  // this one has finished.
  if (publication_) return;
  publication_ = true;
  TypeInfosListe& infos = WinAffichage::InfosListe(GenreListeConseils);
  // Written directly into the saved selection, which Afficher and Actualiser read later.
  RecupereSelection(infos.Selection);
  const std::uint32_t session = infos.Selection.Nombre != 0 ? infos.Selection.Valeur(1) : 0;
  // Has to be compared before ChoisirSession, after which the two numbers would be equal whatever
  // happened.
  garderConseils = garderConseils && session != 0 && session == AS::SessionCourante();
  AS::ChoisirSession(session);
  WinAffichage::EtatAffichages.SessionConseil = session != 0;
  // Adding councils requires write access, while the two other buttons need only a session.
  BtnCreer->setEnabled(session != 0 && !WinFichier::EnConsultation());
  BtnModifier->setEnabled(session != 0);
  BtnDupliquer->setEnabled(session != 0);
  // Another session: no council stays selected, and the councils window
  // would show councils that no longer are. The same session shown again
  // keeps them; the display beside shows the window when it is about them.
  FicRbCns::Masquer();
  if (garderConseils) {
    // The session is the same, but councils may have been deleted or moved to another one
    // meanwhile, and these leave the selection.
    std::erase_if(AC::ConseilsSelectionnes(), [session](std::uint32_t c) {
      return !CC::Unite().Existe(c) || CC::SessionDuConseilDeClasse(c) != session;
    });
  } else {
    AC::ConseilsSelectionnes().clear();
    WinRbCns::ReinitialiserRubrique(WinRbCns::RubriqueConseils(), session);
  }
  // The list shows extracted councils only, so the extraction is settled first. Otherwise a
  // session could appear empty although it has councils.
  AC::ExtraireSiAucunExtrait(session);
  AC::CalculerValeursTri(session);
  RemplirListeConseils(false);
  ActualiserParticipants();
  ListeSessions->Invalider();
  // Lowered before the general refresh, so a selection made during it is taken into account again.
  publication_ = false;
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

// Reads the extracted councils of the current session, selects again those of the shared selection
// and writes the title. With select true, it goes on as if the user had made that selection,
// rubric and window included.
void TFicheListeSessionsEtConseils::RemplirListeConseils(bool select) {
  const std::uint32_t session = AS::SessionCourante();
  BtnCreer->setEnabled(session != 0 && !WinFichier::EnConsultation());
  // Rows and numbers are renewed together here, and the reselection that follows searches in the
  // new vector.
  conseils_ = WinConseilDeClasse::ListeConseilsExtraitsDeSession(session);
  ListeConseils->InitialiserLignes(static_cast<int>(conseils_.size()), 2);
  ReselectionnerConseils(AC::ConseilsSelectionnes());
  std::string titre;
  if (const TSessionConseil* s = SC::Unite().Handle() ? SC::Unite().Vue().Si(session) : nullptr) {
    titre = s->Libelle.str();
    titre += " - ";
  }
  titre += Traduire("FicListeSessionEtConseilTitreListeConseils");
  // Ends the title with the councils listed out of those of the session: 12 extracted among 30
  // gives 12 / 30. The second number is 0 without a session.
  titre += "  ";
  titre += std::to_string(conseils_.size());
  titre += " / ";
  titre += std::to_string(session != 0 ? AC::NombreConseilsDeSession(session) : 0);
  TitreConseils->SetCaption(titre);
  ListeConseils->SetColonneTri(1, AC::ColonneTri());
  ListeConseils->Invalider();
  if (select) ListeConseilsSurSelection();
}

// Selects the rows of the given councils and leaves out those that are not listed. Only the two
// menu flags follow: the shared selection and the rubric are not touched, which is left to
// ListeConseilsSurSelection.
void TFicheListeSessionsEtConseils::ReselectionnerConseils(
    const std::vector<std::uint32_t>& conseils) {
  ListeConseils->ViderSelection();
  for (const std::uint32_t c : conseils) {
    const auto it = std::find(conseils_.begin(), conseils_.end(), c);
    if (it != conseils_.end())
      ListeConseils->SelectionnerLigne(static_cast<int>(it - conseils_.begin()) + 1);
  }
  PublierSelectionConseils();
}

void TFicheListeSessionsEtConseils::PublierSelectionConseils() {
  const int selectionnes = ListeConseils->NombreLignesSelectionnees();
  WinAffichage::EtatAffichages.ConseilsSelectionnes = selectionnes > 0;
  // Both flags can be true at once, as with 3 councils of 10 selected. With an empty list both are
  // false.
  WinAffichage::EtatAffichages.ConseilsNonSelectionnes =
      selectionnes < static_cast<int>(conseils_.size());
}

// The councils selected make the councils rubric afresh, which the councils
// window shows beside every display that is about them.
void TFicheListeSessionsEtConseils::ListeConseilsSurSelection() {
  // Hidden at once and shown again at the end only if the display allows it, so it does not
  // present the former councils in between.
  FicRbCns::Masquer();
  // A reference: the shared selection itself is emptied and filled again, in the order the list
  // gives.
  std::vector<std::uint32_t>& selection = AC::ConseilsSelectionnes();
  selection.clear();
  for (int i = 1; i <= ListeConseils->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t c = ConseilDeLigne(ListeConseils->LigneSelectionnee(i)))
      selection.push_back(c);
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  // The rubric starts empty for the session, receives each council, and is worked out once at the
  // end.
  WinRbCns::ReinitialiserRubrique(d, AS::SessionCourante());
  for (const std::uint32_t c : selection) WinRbCns::AjouterConseilRubrique(c, false, d);
  WinRbCns::RecalculerRubrique(d);
  // The first selected council becomes the current one of the table. An empty selection leaves the
  // position where it was.
  if (!selection.empty()) CC::AllerAuConseil(selection.front());
  PublierSelectionConseils();
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  // Comes after the general refresh, because the test depends on the display then in place.
  if (TFicheConseils* f = FicRbCns::Fiche();
      f && FicListeSessionEtConseil::FenetreConseilsPourLaSelection())
    f->AfficherRubrique(true);
}

// Every row selected as a user would: the councils rubric and window follow.
void TFicheListeSessionsEtConseils::ToutSelectionner() {
  // Selects the rows first, since the handler called last reads the selection from the list.
  ReselectionnerConseils(conseils_);
  ListeConseils->Invalider();
  ListeConseilsSurSelection();
}

// Changes the sort column and reads the list again in the new order.
void TFicheListeSessionsEtConseils::TrierConseils(const std::string& colonne) {
  // A copy, put back once the sort values are worked out, so the same councils stay selected at
  // their new places.
  const std::vector<std::uint32_t> gardes = AC::ConseilsSelectionnes();
  // The column name is cut to 30 characters. The names given here are single digits, so they pass
  // unchanged.
  AC::ColonneTri() = colonne.substr(0, 30);
  AC::CalculerValeursTri(AS::SessionCourante());
  AC::ConseilsSelectionnes() = gardes;
  RemplirListeConseils(false);
}

// Offers the classes without a council in the session, then composes and creates the councils.
// Nothing is written before the composition is accepted, and the new councils end up as the
// selection.
void TFicheListeSessionsEtConseils::BtnCreerClick() {
  const std::uint32_t session = AS::SessionCourante();
  if (session == 0 || WinFichier::EnConsultation()) return;
  // The classes that have no council in the session yet, in name order.
  std::vector<std::uint32_t> avecConseil;
  for (const std::uint32_t c : CC::ListeConseilsDeSession(session))
    avecConseil.push_back(CC::ClasseDuConseil(c));
  std::vector<std::uint32_t> proposees;
  {
    // The walk moves the current record of the classes' table. The braces end the guard right
    // after it, before any dialog opens.
    TGardePosition garde(WinClasse::Unite());
    WinClasse::Unite().Parcourir(WinClasse::IndexNom, [&] {
      const std::uint32_t c = WinClasse::Unite().NumeroCourant();
      // The default class is not a real choice and is left out, like the classes that already have
      // a council.
      if (c != WinClasse::NumeroClasseParDefaut() &&
          std::find(avecConseil.begin(), avecConseil.end(), c) == avecConseil.end())
        proposees.push_back(c);
      return false;
    });
  }
  // Goes round again as long as the composition is cancelled, and ends when no class is chosen or
  // when the councils are made.
  for (;;) {
    const std::vector<std::uint32_t> classes = FicCompositionConseil::ChoisirClasses(proposees);
    if (classes.empty()) return;
    CC::TParamCreationConseil p;
    p.Classes = classes;
    // Cancelling the composition brings the choice of classes back.
    if (!FicCompositionConseil::ComposerConseils(p)) continue;
    CC::CreerConseilsDeSession(session, p);
    // Reported once the councils exist, so the base is known to have changed.
    UniteTable::SignalerBaseModifiee();
    AC::CalculerValeursTri(session);
    // The creation gives back the numbers of the new councils in the same parameter, and the
    // refill below selects their rows.
    AC::ConseilsSelectionnes() = p.ConseilsCrees;
    RemplirListeConseils(false);
    // A session that has councils now shows its step in grey, so the sessions are repainted too.
    ListeSessions->Invalider();
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
    return;
  }
}

// Opens the session editor on a given field, then reads everything again whatever the outcome, as
// the editor does not report here whether it changed anything.
void TFicheListeSessionsEtConseils::BtnModifierClick(int focus) {
  FicSessi::OuvrirFicheSession(focus, AS::SessionCourante());
  Actualiser(0);
}

void TFicheListeSessionsEtConseils::BtnDupliquerClick() {
  const std::uint32_t nouvelle = FicDupliquerSession::DupliquerSessionConseil(AS::SessionCourante());
  // Number 0 means no copy was made, and the window stays on the same session.
  if (nouvelle == 0) return;
  // The copy becomes the session shown.
  RemplirSessions();
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  Traces::InsererTrie(nouvelle, liste);
  // Works only on renewed rows, where the copy already has its place.
  AppliquerSelection(liste);
  Traces::LibererListe(liste);
  SelectionnerSession();
  Actualiser(0);
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

// Gives one colour to all the selected councils, starting from that of the first.
void TFicheListeSessionsEtConseils::ChangerCouleurConseils() {
  // Copied before the dialog, which lets events through, so the councils coloured are those
  // selected when it opened.
  const std::vector<std::uint32_t> conseils = AC::ConseilsSelectionnes();
  if (conseils.empty()) return;
  TXebsSkinColorDialog dialogue(QApplication::activeWindow());
  dialogue.Color = static_cast<TColor>(CC::Unite().Vue()[conseils[0]].CouleurConseil);
  if (!dialogue.Execute()) return;
  const std::uint32_t couleur = static_cast<std::uint32_t>(dialogue.Color);
  if (AC::ModifierCouleurConseils(conseils, couleur)) {
    // The colour is a column like the others and the list may be sorted on it, so the sort values
    // are renewed before the refill.
    AC::CalculerValeursTri(AS::SessionCourante());
    RemplirListeConseils(false);
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  }
}

// Offers the possible lengths in a small dialog and applies the one chosen to the selected
// councils. Lengths are handled in places and shown as durations.
void TFicheListeSessionsEtConseils::ModifierDureeConseils() {
  const std::vector<std::uint32_t> conseils = AC::ConseilsSelectionnes();
  TSessionConseil s{};
  // The step must be positive, because the duration of a place is 60 divided by it.
  if (conseils.empty() || !SC::CopierSessionConseil(AS::SessionCourante(), s) || s.PlacesParHeure <= 0)
    return;
  // One council: as long as it has room from its place; several: the day.
  const std::int32_t max = conseils.size() == 1 ? AC::LongueurMaxConseil(conseils[0]) : s.DureeParJour;
  QDialog d(QApplication::activeWindow());
  d.setObjectName(QStringLiteral("FicheDureeConseils"));
  d.setWindowTitle(VersQString(Traduire("WinAffConseilDeClasseDuree")));
  auto* v = new QVBoxLayout(&d);
  auto* l = new QListWidget(&d);
  l->setObjectName(QStringLiteral("ListeDurees"));
  // Item i, counted from 1, is i places long. At 4 places an hour the items are multiples of 60 /
  // 4 = 15 minutes, so the third is 45 minutes.
  for (std::int32_t i = 1; i <= max; ++i)
    l->addItem(VersQString(TCustomTime::MinutesEnChaine(i * (60 / s.PlacesParHeure))));
  TCours cours{};
  // The present length of the first council is preselected if it is among those offered. If not,
  // no item is.
  if (CC::CoursDuConseil(conseils[0], cours) && cours.Duree >= 1 && cours.Duree <= max)
    l->setCurrentRow(cours.Duree - 1);
  v->addWidget(l);
  auto* fermer = new QPushButton(VersQString(Traduire("WinAffConseilDeClasseFermer")), &d);
  fermer->setObjectName(QStringLiteral("BtnFermer"));
  v->addWidget(fermer);
  // The button closes without a change. A length is accepted only by activating it in the list.
  connect(fermer, &QPushButton::clicked, &d, &QDialog::reject);
  connect(l, &QListWidget::itemActivated, &d, &QDialog::accept);
  d.resize(180, 260);
  if (d.exec() != QDialog::Accepted || l->currentRow() < 0) return;
  // Item numbers start at 0, so the length in places is the row plus one. An empty result means
  // nothing changed and no refresh is needed.
  if (!AC::ModifierDureeConseils(conseils, l->currentRow() + 1, true).empty()) {
    AC::CalculerValeursTri(AS::SessionCourante());
    RemplirListeConseils(false);
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  }
}

// Same date for all the selected councils, proposed from the first one and limited to the school
// year.
void TFicheListeSessionsEtConseils::ModifierDateClotureConseils() {
  const std::vector<std::uint32_t> conseils = AC::ConseilsSelectionnes();
  if (conseils.empty()) return;
  TDateTime date = AC::DateClotureProposee(conseils[0]);
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  if (!FicChoixdateClotureConseil::ChoisirDateCloture(QPoint(), date, true, base.DateDebutAnnee,
                                                      base.DateFinAnnee,
                                                      "WinAffConseilDeClasseClotureNote"))
    return;
  // The flag tells the model whether several councils are concerned. The cell editor passes false
  // for its single one.
  if (AC::ModifierDateClotureConseils(conseils, date, ListeConseils->NombreLignesSelectionnees() != 1)) {
    AC::CalculerValeursTri(AS::SessionCourante());
    RemplirListeConseils(false);
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  }
}

// Deletes the selected councils and reads the list again. The session itself remains.
void TFicheListeSessionsEtConseils::SupprimerConseilsSelectionnes() {
  if (WinFichier::EnConsultation() || AC::ConseilsSelectionnes().empty()) return;
  AC::SupprimerConseils(AC::ConseilsSelectionnes());
  RemplirListeConseils(false);
  // A session whose last council is gone no longer shows its step in grey.
  ListeSessions->Invalider();
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

// Deletes the selected session if the model agrees, then moves on to another one and publishes it.
void TFicheListeSessionsEtConseils::DemanderSuppressionSession() {
  if (WinFichier::EnConsultation() || ListeSessions->NombreLignesSelectionnees() == 0) return;
  const std::uint32_t session = SessionDeLigne(ListeSessions->LigneSelectionnee(1));
  if (!AS::DemanderSuppressionSession(session)) return;
  // The saved selection still names the deleted session. Emptied, it lets AppliquerSelection
  // choose the first row.
  Traces::ViderListe(WinAffichage::InfosListe(GenreListeConseils).Selection);
  RemplirSessions();
  AppliquerSelection(WinAffichage::InfosListe(GenreListeConseils).Selection);
  // Makes the councils, buttons and displays follow the session now selected, or the absence of
  // any.
  SelectionnerSession();
}

void TFicheListeSessionsEtConseils::ChoisirPeriodeSession() {
  if (AS::SessionCourante() == 0 || WinFichier::EnConsultation()) return;
  // The periods editor: the period chosen there is the session's; periods
  // made, renamed or deleted meanwhile show in the session column too.
  FicPerCns::ChoisirPeriodeSessionCourante();
  Actualiser(0);
}

// Counts and lists the extracted councils of the current session, that is the rows shown, read
// from the model and not from the list.
std::int32_t TAffichageListeConseils::RemplirTableauConseilsExtraits(
    TArrayOfCardinal& tableau) const {
  tableau.Vider();
  for (const std::uint32_t c :
       WinConseilDeClasse::ListeConseilsExtraitsDeSession(AS::SessionCourante()))
    tableau.Ajouter(c);
  return tableau.NombreElements();
}

// Takes every council of the session, extracted or not.
std::int32_t TAffichageListeConseils::RemplirTableauConseils(TArrayOfCardinal& tableau) const {
  tableau.Vider();
  for (const std::uint32_t c : CC::ListeConseilsDeSession(AS::SessionCourante()))
    tableau.Ajouter(c);
  return tableau.NombreElements();
}

// Reads the rubric and not the list rows, so it gives the councils taken in when the rubric was
// last made.
std::int32_t TAffichageListeConseils::RemplirTableauSelection(TArrayOfCardinal& tableau) const {
  tableau.Vider();
  for (const std::uint32_t c : WinRbCns::RubriqueConseils().ConseilsSelectionnes)
    tableau.Ajouter(c);
  return tableau.NombreElements();
}

TXeSkinListe* TAffichageListeConseils::ListeConseils() const { return fiche_.ListeConseils; }

std::vector<std::uint32_t> TAffichageListeConseils::SelectionRubrique() const {
  return WinRbCns::RubriqueConseils().ConseilsSelectionnes;
}

void TAffichageListeConseils::ReselectionnerConseils(const std::vector<std::uint32_t>& conseils) {
  fiche_.ReselectionnerConseils(conseils);
}

void TAffichageListeConseils::RemplirListeConseils() { fiche_.RemplirListeConseils(false); }

void TAffichageListeConseils::BtnCreerClick() { fiche_.BtnCreerClick(); }

void TAffichageListeConseils::BtnDupliquerClick() { fiche_.BtnDupliquerClick(); }

void TAffichageListeConseils::ChangerCouleurConseils() { fiche_.ChangerCouleurConseils(); }

// Checks that a session exists and gives its number for both results, with kinds of 0. On success
// it also moves the sessions table to that record. Otherwise all four results are 0 and the answer
// is false.
bool TCustomFicheListeSessionsConseils::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                                      std::uint32_t& genre,
                                                      std::uint32_t& numeroElement,
                                                      std::uint32_t& genreElement) {
  genre = genreElement = 0;
  if (element == 0 || !SC::Unite().Handle() || !SC::Unite().Existe(element)) {
    numero = numeroElement = 0;
    return false;
  }
  numero = numeroElement = element;
  SC::Unite().AllerA(element);
  return true;
}

void TCustomFicheListeSessionsConseils::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                                      std::int32_t& selectionnes) {
  // Without a handle the table cannot be counted, and the total is 0.
  total = static_cast<std::int32_t>(SC::Unite().Handle() ? SC::Unite().Nombre() : 0);
  affiches = static_cast<std::int32_t>(sessions_.size());
  selectionnes = RecupereListe()->NombreLignesSelectionnees();
}

// Takes the sessions as listed, in the order of the rows, and returns how many there are.
std::int32_t TCustomFicheListeSessionsConseils::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  for (const std::uint32_t s : sessions_) tableau.Ajouter(s);
  return tableau.NombreElements();
}

}  // namespace zem
