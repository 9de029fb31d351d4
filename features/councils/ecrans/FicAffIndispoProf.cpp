/*
 * Shows where the selected participants are unavailable over the days of the current session, and
 * lets a mouse drag change it. Actualiser reads the session, drops participants gone from the
 * list, recomputes ensembles_, sets up the grid and then calls Montrer; a new selection takes the
 * shorter way through DefinirParticipants. Painting and mouse share one numbering of places,
 * column times placesParJour_ plus row, which is also how ensembles_ is asked. A session_ of 0
 * stands for no usable session, and several methods rely on placesParJour_ being positive whenever
 * it is not 0. When the selection comes down to one teacher or class, a second grid below shows
 * its timetable over the same days.
 */
#include "features/councils/ecrans/FicAffIndispoProf.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinPlCns.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicAffPlanningConseil.h"
#include "features/councils/ecrans/FicListeParticipantConseil.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "framework/Traduction.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

namespace IP = WinAffIndispoProf;
namespace AP = WinAffParticipantConseil;
using Traduction::Traduire;

const Traduction::TTexte TextesAffIndispoProf[] = {
    {"FicAffIndispoProfTitre", "Indisponibilités des professeurs pour la session"},
    {"FicAffIndispoProfMessage",
     "Sélectionnez dans la liste les participants dont vous voulez voir les indisponibilités."},
    {"FicAffIndispoProfMessageSansSession",
     "Sélectionnez une session de conseils pour voir les indisponibilités de ses participants."},
    {"FicAffIndispoProfMessageSansParticipant",
     "Sélectionnez dans la liste les participants dont vous voulez voir les indisponibilités."},
    {"WinConstParticipantsMin", "participants"},
    {"FicAffIndispoProfEmploiDuTempsDe", "Emploi du temps pendant la session"},
};

// Hands out the pointer itself by reference, so the constructor, the destructor and Finaliser all
// work on the same slot.
TFicheAffichageIndispoProf*& InstanceIndispoProf() {
  static TFicheAffichageIndispoProf* f = nullptr;
  return f;
}

}  // namespace

TFicheAffichageIndispoProf::TFicheAffichageIndispoProf() {
  setObjectName(QStringLiteral("FicheAffichageIndispoProf"));
  PanelAffichageIndispoProf = new QWidget(this);
  PanelAffichageIndispoProf->setObjectName(QStringLiteral("PanelAffichageIndispoProf"));
  DefinirPanneauPrincipal(PanelAffichageIndispoProf);
  // The panel can be sized apart from this form, and resizeEvent would not see that; the filter
  // catches it.
  PanelAffichageIndispoProf->installEventFilter(this);
  QWidget* p = PanelAffichageIndispoProf;
  PanelMessageAffichageIndispoProf = new QLabel(VersQString(Traduire("FicAffIndispoProfMessage")), p);
  PanelMessageAffichageIndispoProf->setObjectName(QStringLiteral("PanelMessageAffichageIndispoProf"));
  PanelMessageAffichageIndispoProf->setAlignment(Qt::AlignCenter);
  PanelMessageAffichageIndispoProf->setWordWrap(true);
  TitreAffichageIndispoProf = new TXeSkinPanelTitre(p);
  TitreAffichageIndispoProf->setObjectName(QStringLiteral("TitreAffichageIndispoProf"));
  TitreAffichageIndispoProf->SetTypeTitre(TT_Principal);
  TitreAffichageIndispoProf->SetBoutonFermer(false);
  PanelIndisponibilites = new QWidget(p);
  PanelIndisponibilites->setObjectName(QStringLiteral("PanelIndisponibilites"));
  GrilleIndispoProf = new TXeCustomGrille(PanelIndisponibilites);
  GrilleIndispoProf->setObjectName(QStringLiteral("GrilleIndispoProf"));
  GrilleIndispoProf->SetMinColWidth(50);
  GrilleIndispoProf->OnDrawCell = [this](TCustomGrille& g, int x, int y, const QRect& r) {
    GrilleIndispoProfDrawCell(g, x, y, r);
  };
  // A press starts a drag only with the left button, a session, at least one participant, a file
  // open for changes and a cell within the day's places. Whatever fails, nothing is remembered and
  // the move and release handlers do nothing.
  GrilleIndispoProf->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                                 int, TListCoord c) {
    // Cleared before the tests, so that a refused press also ends a drag left open.
    enSaisie_ = false;
    if (b != Qt::LeftButton || session_ == 0 || participants_.empty() || WinFichier::EnConsultation() ||
        c.X < 0 || c.Y < 0 || c.Y >= placesParJour_)
      return;
    colonneAncre_ = c.X;
    ligneAncre_ = c.Y;
    // The rectangle starts as the pressed cell alone: a click without any move still changes that
    // one place.
    rectangle_ = PlagesDePlaces::RectangleEntre(c.X, c.Y, c.X, c.Y);
    // The direction is settled here once and kept for the whole drag, whatever the cells crossed
    // later contain. With 20 places a day, column 2 and row 3 ask about place 43.
    rendreIndisponible_ = IP::DragRendIndisponible(ensembles_, c.X * placesParJour_ + c.Y);
    enSaisie_ = true;
    GrilleIndispoProf->PanneauCellules()->update();
  };
  GrilleIndispoProf->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                                 int, TListCoord c) {
    // Outside the cells the last rectangle is kept, so a release there applies what was last
    // shown.
    if (!enSaisie_ || c.X < 0 || c.Y < 0 || c.Y >= placesParJour_) return;
    // Built again from the anchor rather than from the previous rectangle, which lets the drag
    // shrink or turn back past its start.
    rectangle_ = PlagesDePlaces::RectangleEntre(colonneAncre_, ligneAncre_, c.X, c.Y);
    GrilleIndispoProf->PanneauCellules()->update();
  };
  GrilleIndispoProf->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                                               TListCoord) {
    if (!enSaisie_) return;
    // Ended before the writing and the repaint, so that the cells are drawn from ensembles_ again
    // and no longer from the dragged rectangle.
    enSaisie_ = false;
    IP::Peindre(session_, participants_, rectangle_, rendreIndisponible_, ensembles_);
    // The councils' colours follow the participants' new unavailabilities.
    WinRbCns::RecalculerRubrique(WinRbCns::RubriqueConseils());
    if (TFicheConseils* f = FicRbCns::Fiche(); f && f->isVisible()) f->RafraichirRubrique();
    GrilleIndispoProf->PanneauCellules()->update();
  };
  PanelEmploiDuTemps = new QWidget(p);
  PanelEmploiDuTemps->setObjectName(QStringLiteral("PanelEmploiDuTemps"));
  TitreEmploiDuTemps = new TXeSkinPanelTitre(PanelEmploiDuTemps);
  TitreEmploiDuTemps->setObjectName(QStringLiteral("TitreEmploiDuTemps"));
  TitreEmploiDuTemps->SetTypeTitre(TT_Principal);
  TitreEmploiDuTemps->SetBoutonFermer(false);
  GrilleZoom = new TGrilleZoom(PanelEmploiDuTemps);
  GrilleZoom->setObjectName(QStringLiteral("GrilleZoom"));
  GrilleZoom->SetEpaisseurTitreColonnes(26);
  GrilleZoom->SetEpaisseurTitreLignes(45);
  GrilleZoom->SetMargeDroite(2);
  GrilleZoom->SetMargeBasse(8);
  // Stays hidden until ActualiserEmploiDuTemps finds one object to show a timetable for.
  PanelEmploiDuTemps->hide();
  RemplacerInstance(InstanceIndispoProf());
}

TFicheAffichageIndispoProf::~TFicheAffichageIndispoProf() {
  // Another display may have taken the slot meanwhile; its pointer must survive the end of this
  // one.
  if (InstanceIndispoProf() == this) InstanceIndispoProf() = nullptr;
}

std::string TFicheAffichageIndispoProf::TitreAffichage() const { return Traduire("FicAffIndispoProfTitre"); }

// Here session_ may still be 0, as Sortir leaves it, so the sets computed for the selection are
// provisional; Actualiser computes them again once it has read the session.
void TFicheAffichageIndispoProf::Entrer() {
  affiche_ = true;
  // The list beside was made before the display was entered: its selection
  // is the one shown.
  if (TFicheListeParticipantConseil* l = FicListeParticipantConseil::Instance())
    DefinirParticipants(l->Selection());
  Actualiser(0);
}

// The session and the participants go first, so that the sets are computed for nothing and the
// timetable, finding no object, hides itself and drops its rows. Once affiche_ is false,
// selections sent through the namespace function are ignored.
void TFicheAffichageIndispoProf::Sortir() {
  DefinirSession(0);
  participants_.clear();
  IP::Calculer(0, participants_, ensembles_);
  ActualiserEmploiDuTemps();
  FicRbCns::Masquer();
  WinRubri::MasquerFicheCours();
  affiche_ = false;
}

// The session is read first because the sets, the page setup and the title all depend on it. The
// sets are recomputed even when neither session nor participants changed, since the
// unavailabilities themselves may have.
void TFicheAffichageIndispoProf::Actualiser(std::int32_t) {
  DefinirSession(WinAffSessionConseil::SessionCourante());
  // A participant deleted from the list beside is no longer shown.
  std::vector<AP::TParticipant> restants;
  for (const AP::TParticipant& p : participants_)
    if (AP::RangDuParticipant(p) >= 0) restants.push_back(p);
  // Comparing sizes is enough: restants is the same list in the same order, less the participants
  // whose rank is negative.
  if (restants.size() != participants_.size()) DefinirParticipants(restants);
  IP::Calculer(session_, participants_, ensembles_);
  MettreEnPage();
  Montrer();
}

// A session that cannot be read, or whose day has no places, is stored as 0 with placesParJour_ 0.
// The message is chosen here too, though Montrer decides whether it is seen.
void TFicheAffichageIndispoProf::DefinirSession(std::uint32_t session) {
  TSessionConseil s{};
  placesParJour_ = WinSessionConseil::CopierSessionConseil(session, s) ? std::max(s.DureeParJour, 0) : 0;
  session_ = placesParJour_ != 0 ? session : 0;
  PanelMessageAffichageIndispoProf->setText(VersQString(Traduire(
      session_ == 0 ? "FicAffIndispoProfMessageSansSession" : "FicAffIndispoProfMessageSansParticipant")));
}

void TFicheAffichageIndispoProf::DefinirParticipants(const std::vector<AP::TParticipant>& p) {
  if (p == participants_) return;
  participants_ = p;
  // A rectangle begun for the former participants must not be written for the new ones on release.
  enSaisie_ = false;
  IP::Calculer(session_, participants_, ensembles_);
  Montrer();
}

// The message and the grid with its title exclude each other. The timetable settles its own
// visibility, as it needs more than a session and a participant.
void TFicheAffichageIndispoProf::Montrer() {
  const bool avec = session_ != 0 && !participants_.empty();
  PanelMessageAffichageIndispoProf->setVisible(!avec);
  TitreAffichageIndispoProf->setVisible(avec);
  PanelIndisponibilites->setVisible(avec);
  EcrireTitre();
  ActualiserEmploiDuTemps();
  Disposer();
  GrilleIndispoProf->PanneauCellules()->update();
}

// The shared setup comes first because it also sets the visible columns and a minimum row height
// of 15; the values below replace those and would be lost in the other order. The grid is laid out
// last, once all its settings are known.
void TFicheAffichageIndispoProf::MettreEnPage() {
  FicAffPlanningConseil::MettreEnPageGrilleSession(*GrilleIndispoProf, session_);
  TSessionConseil s{};
  const QScreen* ecran = QGuiApplication::primaryScreen();
  // Without a known screen the wide setting is used.
  const bool etroit = ecran && ecran->geometry().width() < 800;
  if (WinSessionConseil::CopierSessionConseil(session_, s) && s.DureeParJour > 0) {
    GrilleIndispoProf->SetVisibleCol(IP::ColonnesVisibles(s.JoursDansSession, GrilleIndispoProf->width()));
    GrilleIndispoProf->SetMinRowHeight(IP::HauteurMinimaleLigne(s.PlacesParHeure, etroit));
  }
  // The arrow tells that the press handler will refuse to start a drag.
  GrilleIndispoProf->SetGrilleCursor(WinFichier::EnConsultation() ? QCursor(Qt::ArrowCursor)
                                                                 : QCursor(Qt::CrossCursor));
  GrilleIndispoProf->MettreEnPage();
}

// One participant gives a title of its own, several give their count. With none, or when the
// single title comes back empty, the display's general title is used.
void TFicheAffichageIndispoProf::EcrireTitre() {
  std::string titre;
  if (participants_.size() == 1)
    titre = IP::TitreUnParticipant(session_, participants_);
  else if (participants_.size() > 1)
    titre = TitreAvecRessource(Traduire("WinConstParticipantsMin"),
                               static_cast<std::int32_t>(participants_.size()),
                               Traduire("WinConstParticipantsMin"));
  if (titre.empty()) titre = TitreAffichage();
  TitreAffichageIndispoProf->SetCaption(titre);
}

// Needs one object (a kind other than 0), a session with days and the base's place labels. The
// same chain of tests fills s, so s is used only after the early return for a timetable not shown.
void TFicheAffichageIndispoProf::ActualiserEmploiDuTemps() {
  objet_ = IP::ObjetEmploiDuTemps(participants_);
  TSessionConseil s{};
  const bool avec = objet_.Genre != 0 && session_ != 0 && WinGrill::LibellesPlacesAlloues() &&
                    WinSessionConseil::CopierSessionConseil(session_, s) && s.JoursDansSession > 0;
  PanelEmploiDuTemps->setVisible(avec);
  std::string titre;
  if (objet_.Genre != 0)
    titre = WinMulti::NomRessource(WinMulti::GenreDeLAffichage(objet_.Genre), objet_.Numero);
  // The dash is added only after a name, so the title never starts with it.
  if (!titre.empty()) titre += " - ";
  titre += Traduire("FicAffIndispoProfEmploiDuTempsDe");
  TitreEmploiDuTemps->SetCaption(titre);
  TGrilleZoom& g = *GrilleZoom;
  g.CacherBlocCourant();
  if (!avec) {
    g.CreerLignes(0);
    return;
  }
  // The rows and their hours are the base's day; a column per day of the
  // session, each over the places of its weekday in the week of its date.
  WinGrill::DimensionnerGrille(g, 0);
  // This is the base's day, which may be longer than the session's day held in placesParJour_; the
  // two must not be exchanged.
  const std::int64_t parJour = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour;
  g.SetColCount(s.JoursDansSession);
  // The width of the upper grid is used on purpose: both grids then show the same number of day
  // columns, as MettreEnPage makes the same computation.
  g.SetVisibleCol(IP::ColonnesVisibles(s.JoursDansSession, GrilleIndispoProf->width()));
  g.SetTitreColonnes(WinPlCns::TitresColonnes(session_));
  g.DefinirFiltrageRessourcesLiees(objet_.Genre == WinMulti::AffichageClasse);
  g.CreerLignes(s.JoursDansSession);
  for (std::int32_t k = 0; k < s.JoursDansSession; ++k) {
    const TDateTime date = WinSessionConseil::DateDuJourDeSession(s, k);
    const int rang = WinJoursOuvres::RangDuJourOuvre(NetBase::BaseCourante, WinJoursOuvres::IndiceDuJourDeLaDate(date));
    TypeDomaineHebdomadaire semaines{};
    const std::int64_t semaine = WinFrequence::NumeroSemaineDeDate(date);
    // Outside weeks 1 to 52 the set stays empty rather than receiving a number it is not meant
    // for.
    if (semaine >= 1 && semaine <= 52) semaines.Inclure(static_cast<int>(semaine));
    g.DefinirGenreLigne(k, objet_.Genre);
    g.DefinirRessourceLigne(k, objet_.Numero);
    g.DefinirModeLigne(k, WinFrequence::SemaineDeDomaine(semaines));
    g.DefinirSemainesLigne(k, semaines);
    // A day of rank 2 in a base of 20 places a day starts at place 40. A negative rank is brought
    // back to 0, so the first place is never negative.
    g.DefinirPremierePlaceLigne(k, std::max(rang, 0) * parJour);
    g.DefinirDateLigne(k, date);
  }
  g.ActualiserLignes();
  g.Rafraichir();
}

// The background is painted before any test, so cells without a session, without participants or
// below the day's last place come out blank and not with old pixels.
void TFicheAffichageIndispoProf::GrilleIndispoProfDrawCell(TCustomGrille& g, int x, int y, const QRect& r) {
  TCanevas& c = g.Canvas();
  c.CouleurPinceau = g.GrilleColor();
  c.RemplirRect(r);
  if (session_ == 0 || participants_.empty() || y >= placesParJour_) return;
  IP::TAspect aspect = IP::AspectCellule(ensembles_, x * placesParJour_ + y);
  // The rectangle being dragged shows what the release will write.
  if (enSaisie_ && rectangle_.Contient(x, y)) aspect = rendreIndisponible_ ? IP::TAspect::Plein : IP::TAspect::Libre;
  switch (aspect) {
    case IP::TAspect::Plein:
      c.CouleurPinceau = CouleurIndisponible;
      c.RemplirRect(r);
      break;
    case IP::TAspect::Hachure: c.Hachurer(r, 5, CouleurIndisponible, g.GrilleColor()); break;
    case IP::TAspect::Libre: break;
  }
}

void TFicheAffichageIndispoProf::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  Disposer();
}

bool TFicheAffichageIndispoProf::eventFilter(QObject* o, QEvent* e) {
  // The panel lent to the main window is laid out as it is sized.
  if (o == PanelAffichageIndispoProf && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(o, e);
}

// Places everything from the panel's size. For a height of 833, h is 800 and the unavailabilities
// get 300; the timetable starts at 338 and is 495 high. For a height of 433 three eighths would
// give 150, so the minimum of 200 applies and 195 are left below.
void TFicheAffichageIndispoProf::Disposer() {
  QWidget* p = PanelAffichageIndispoProf;
  const int largeur = p->width();
  TitreAffichageIndispoProf->setGeometry(0, 0, largeur, 28);
  PanelMessageAffichageIndispoProf->setGeometry(10, 40, std::max(0, largeur - 20), 60);
  // Below the title, three eighths of the height for the unavailabilities;
  // the rest is kept for the timetable of the one teacher or class.
  const int h = std::max(0, p->height() - 33);
  const int haut = std::max(3 * (h / 8), 200);
  PanelIndisponibilites->setGeometry(0, 33, largeur, haut);
  GrilleIndispoProf->setGeometry(0, 0, largeur, haut);
  PanelEmploiDuTemps->setGeometry(0, 33 + haut + 5, largeur, std::max(0, h - haut - 5));
  TitreEmploiDuTemps->setGeometry(0, 0, largeur, 24);
  GrilleZoom->setGeometry(0, 28, largeur, std::max(0, PanelEmploiDuTemps->height() - 28));
}

// An index outside the table is brought to its nearest end: -1 gives 100 and 9 gives 900.
std::int32_t TFicheAffichageIndispoProf::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  constexpr std::int32_t Largeurs[8] = {100, 290, 500, 500, 580, 620, 660, 900};
  return Largeurs[std::clamp(taille.IndiceLargeur, 0, 7)];
}

namespace FicAffIndispoProf {

TFicheAffichageIndispoProf* Instance() { return InstanceIndispoProf(); }

// The test of EstAffiche matters: the form can outlive its showing, and after Sortir it must not
// fill itself again.
void DefinirParticipants(const std::vector<AP::TParticipant>& p) {
  if (TFicheAffichageIndispoProf* f = Instance(); f && f->EstAffiche()) f->DefinirParticipants(p);
}

// The texts are added before the form is registered, so that they are known when the constructor
// asks for them.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffIndispoProf);
  WinArborescenceZEM::EnregistrerFiche(
      "CONS", "CONS", "INDISPOPROF",
      {"TFicheAffichageIndispoProf", [] { return new TFicheAffichageIndispoProf; }});
}

// The destructor empties the slot, and deleting a null pointer does nothing, so this may run
// whether or not a display was made.
void Finaliser() { delete InstanceIndispoProf(); }

}  // namespace FicAffIndispoProf
}  // namespace zem
