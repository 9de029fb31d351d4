/*
 * Shows the meetings of one teacher, or of one or both parents of the selected student, on a grid
 * with a column per hour and a row per minute of the current session. Entrer settles which side is
 * shown, then Actualiser picks the people, rebuilds the grid if the session changed, reloads the
 * unavailability mask and prunes the selection. That selection summary is shared with the grid and
 * the meeting sheet, so a pick in the grid comes back through MontrerFiche. The functions at the
 * end let other displays jump to a person's grid and register the form under its two entries.
 */
#include "features/meetings/FicAffGrilleRencontre.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicGrilleRencontre.h"
#include "features/meetings/FicLegendeGrilleRencontre.h"
#include "features/meetings/FicRencontreNonPlace.h"
#include "features/meetings/FicRubriqueRencontre.h"
#include "store/Traces.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/groups/FicAffOngletResponsableRencontre.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

namespace Aff = WinAffSessionRencontre;
namespace RSR = WinSessionRencontre;
using Traduction::Traduire;

// Initialiser must add these texts before a form is built, since the constructor already
// translates one of them.
const Traduction::TTexte TextesGrilleAff[] = {
    {"FicAffGrilleRencontreEtDe", "et de"},
    {"FicAffGrilleRencontreTitre", "Grille des rencontres"},
    {"FicAffRencontreProfesseurSansSelecPlann",
     "Sélectionnez le professeur dont vous voulez voir la grille des rencontres."},
    {"FicAffGrilleRencontreConfigurer", "Configurer les plannings"},
};

// Returned by reference so that the constructor, the destructor and Finaliser all work on the same
// pointer.
TFicheGrilleRencontre*& InstanceGrille() {
  static TFicheGrilleRencontre* f = nullptr;
  return f;
}

}  // namespace

// No grid is made here: grille_ stays null until Actualiser finds someone to show, so the other
// methods test it first.
TFicheGrilleRencontre::TFicheGrilleRencontre() {
  setObjectName(QStringLiteral("FicheGrilleRencontre"));
  PanelGrilleRencontre = new QWidget(this);
  PanelGrilleRencontre->setObjectName(QStringLiteral("PanelGrilleRencontre"));
  DefinirPanneauPrincipal(PanelGrilleRencontre);
  PanelTitreDesiderata = new TXeSkinPanelTitre(PanelGrilleRencontre);
  PanelTitreDesiderata->setObjectName(QStringLiteral("PanelTitreDesiderata"));
  PanelTitreDesiderata->SetTypeTitre(TT_Principal);
  PanelTitreDesiderata->SetBoutonFermer(false);
  PanelTitreDesiderata->SetBoutonConfiguration(true);
  PanelTitreDesiderata->SetBulleConfiguration(Traduire("FicAffGrilleRencontreConfigurer"));
  PanelTitreDesiderata->OnConfigurationClick = [this] { BtnLegendeClick(); };
  LabelMessage = new QLabel(PanelGrilleRencontre);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setWordWrap(true);
  // Disposer measures this panel and not the form, so the panel's own resizes must be caught as
  // well.
  PanelGrilleRencontre->installEventFilter(this);
  RemplacerInstance(InstanceGrille());
}

TFicheGrilleRencontre::~TFicheGrilleRencontre() {
  // Cleared only while it still points here, so that the end of a replaced form does not lose the
  // newer one.
  if (InstanceGrille() == this) InstanceGrille() = nullptr;
}

void TFicheGrilleRencontre::Entrer() {
  WinAffRencontre::AffichageGrilleRencontreActif = true;
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  // A reference to the shared value, so the side is remembered from one form to the next. The
  // teachers' list forces 2 and the students' list 3; with another list the last side stays, so a
  // parents' grid left at 3 comes back as 3.
  auto& g = FicAffGrilleRencontre::GenreGrilleRencontre;
  if (liste == 2)
    g = 2;
  else if (liste == 4)
    g = 3;
  else if (g != 2 && g != 3)
    g = 2;
  genre_ = g;
  Actualiser(0);
}

// Refreshes the sheet from the shared summary. A picked block gives both its minute and its
// rectangle; otherwise the first selected meeting gives only a rectangle, if the grid has a shape
// for it.
void TFicheGrilleRencontre::MontrerFiche() {
  if (!grille_) {
    FicRubriqueRencontre::CacherFicheRencontre();
    return;
  }
  const TBlocRencontre* b = grille_->BlocCourant();
  // One past the last minute of a day: the value passed on when no block is picked.
  std::int32_t minute = 1440;
  QRect rect;
  if (b) {
    minute = WinGrilleRencontre::VersMinuteJournee(grille_->PlaceDuBlocCourant(), grille_->Session(),
                                                   false);
    TBlocShapeRencontre* forme = grille_->FormeCourante();
    // In screen coordinates, as the sheet is not placed relative to the grid.
    rect = QRect(forme->mapToGlobal(QPoint(0, 0)), forme->size());
  } else if (TBlocShapeRencontre* forme = WinRbRct::ResumeSelectionRencontres().Rencontres.empty()
                                              ? nullptr
                                              : grille_->FormeDe(WinRbRct::ResumeSelectionRencontres()
                                                                     .Rencontres.front())) {
    rect = QRect(forme->mapToGlobal(QPoint(0, 0)), forme->size());
  }
  TFicheRencontre& fiche = FicRubriqueRencontre::Fiche();
  // A person of the sheet, double-clicked or dropped on the grid: his
  // meetings.
  fiche.SurDoubleClic = &FicAffGrilleRencontre::AfficherRencontresDeLElement;
  fiche.SurDeposer = &FicAffGrilleRencontre::AfficherRencontresDeLElement;
  // Looks the form up at each call instead of capturing it, so the callback still works once this
  // form is gone.
  fiche.SurGrille = [](const QPoint& global) {
    const TFicheGrilleRencontre* f = FicAffGrilleRencontre::Instance();
    const TGrilleRencontre* g = f ? f->Grille() : nullptr;
    return g && g->isVisible() && WinAffRencontre::AffichageGrilleRencontreActif &&
           g->rect().contains(g->mapFromGlobal(global));
  };
  FicRubriqueRencontre::RafraichirFicheRencontre(WinRbRct::ResumeSelectionRencontres(), minute,
                                                 rect.isEmpty() ? nullptr : &rect);
}

void TFicheGrilleRencontre::Sortir() {
  FicRubriqueRencontre::CacherFicheRencontre();
  if (grille_) grille_->CacherBlocCourant();
  WinAffRencontre::AffichageGrilleRencontreActif = false;
}

// Makes the grid for a session, or keeps the present one. Start and duration are compared besides
// the number because the same session may have been edited, and the hour columns depend on both.
void TFicheGrilleRencontre::CreerGrille(std::uint32_t session) {
  TSessionRencontre s{};
  RSR::Unite().CopierArticle(session, &s);
  if (grille_ && session == session_ && s.DebutSession == debut_ && s.Duree == duree_) return;
  delete grille_;
  grille_ = new TGrilleRencontre(PanelGrilleRencontre);
  session_ = session;
  debut_ = s.DebutSession;
  duree_ = s.Duree;
  const int n = std::max(1, WinGrilleRencontre::NombreDHeuresSession(session));
  grille_->CreerJournees(n, session, false);
  // Between 2 and 4 columns in view: a one-hour session still gets 2, a six-hour one gets 4 and
  // the rest is reached by scrolling.
  grille_->SetVisibleCol(std::clamp(n, 2, 4));
  grille_->Selection = &WinRbRct::ResumeSelectionRencontres();
  grille_->OnDrawCell = [this](TCustomGrille& g, int x, int y, const QRect& r) {
    DessinerCelluleGrille(g, x, y, r);
  };
  grille_->SurRequeteSeparateurGrille = [](TCustomGrille& g, int, TListCoord c) {
    // Rows only (the columns are hours, always apart in full lines): a
    // full line every quarter of an hour, a half line every 5 minutes.
    const int p = g.CellulesParLigne();
    // Also keeps the modulo below from dividing by zero. With 15 cells per line, row 30 gives 0
    // (full), row 35 gives 1 (half) and row 32 gives 2 (no line).
    if (p <= 1) return 2;
    if (c.Y % p == 0) return 0;
    return c.Y % 5 == 0 ? 1 : 2;
  };
  grille_->SurSelection = [this] { MontrerFiche(); };
  // The unplaced meetings' tab under the list follows the grid.
  grille_->SurPlacement = [] { FicRencontreNonPlace::DefinirColonnesRencontresNonPlacees(); };
  std::vector<std::string> colonnes, lignes;
  // Columns begin on the full hour, even when the session does not: a start at 510 (8:30) titles
  // the first column with minute 480 and the second with 540.
  for (int h = 0; h < n; ++h) colonnes.push_back(Aff::TexteHeure((h + s.DebutSession / 60) * 60));
  for (int l = 0; l < 60; ++l) lignes.push_back(l % 5 == 0 && l > 0 ? std::to_string(l) : " ");
  grille_->SetTitreColonnes(colonnes);
  grille_->SetTitreLignes(lignes);
  grille_->show();
}

// Works out r1 and r2, the people to show, then brings the grid in line. r1 at 0 means nobody; r2
// is only ever a second parent.
void TFicheGrilleRencontre::Actualiser(std::int32_t) {
  const std::uint32_t session = RSR::SessionRencontreCourante();
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  std::uint32_t r1 = 0, r2 = 0;
  if (session != 0 && !WinAffSessionRencontre::AucuneSessionRencontreCourante()) {
    if (genre_ == 2) {
      // The grid holds one teacher, so only the first of those selected counts.
      const auto profs = WinAffRencontre::RessourcesChoisies(2);
      if (!profs.empty()) r1 = profs.front();
    } else {
      const auto eleves = WinAffRencontre::RessourcesChoisies(4);
      if (!eleves.empty()) {
        // Hosted in the guardian tabs, the form follows the tabs' choice of parents; elsewhere it
        // follows the meetings' own.
        const int choix = FicAffOngletResponsableRencontre::GrilleEntree
                              ? WinResponsable::GenreResponsablesRencontre
                              : WinAffRencontre::ChoixResponsablesRencontre;
        const std::uint32_t p1 = WinResponsable::NumeroResponsable1DeLEleve(eleves.front());
        const std::uint32_t p2 = WinResponsable::NumeroResponsable2DeLEleve(eleves.front());
        if (choix == 1) {
          r1 = p1 != 0 ? p1 : p2;
        } else if (choix == 2) {
          // No fallback here, unlike choice 1: a student without a second parent leaves r1 at 0
          // and gets the message.
          r1 = p2;
        } else {
          // A lone parent always goes into r1: with p1 = 0 and p2 = 7, r1 is 7 and r2 is 0.
          // Otherwise the test on r1 below would take the student for one without parents.
          r1 = p1 != 0 ? p1 : p2;
          r2 = p1 != 0 ? p2 : 0;
        }
      }
    }
  }
  if (r1 == 0) {
    delete grille_;
    // Must be null before NettoyerSelection, which may call MontrerFiche: that is how the sheet
    // gets hidden. It also makes CreerGrille build anew even if session_ still holds the same
    // number.
    grille_ = nullptr;
    LabelMessage->setText(VersQString(TexteSansSelection()));
    LabelMessage->show();
    PanelTitreDesiderata->hide();
    Disposer();
    NettoyerSelection(liste, 0, 0);
    FicRencontreNonPlace::DefinirColonnesRencontresNonPlacees();
    return;
  }
  CreerGrille(session);
  // One word per minute of the day, read by DessinerCelluleGrille, so it has to be ready before
  // the repaint at the end.
  masque_ = Aff::MasqueIndisponibilites(session, genre_ == 2 ? GenreProfesseur : GenreResponsable,
                                        r2 ? std::vector<std::uint32_t>{r1, r2}
                                           : std::vector<std::uint32_t>{r1});
  if (grille_->Genre() != genre_) grille_->DefinirGenre(genre_);
  // Another person: the meeting picked on the former one is let go.
  if (grille_->Ressource() != r1 || grille_->Ressource2() != r2) grille_->CacherBlocCourant();
  // Set only after the comparison above, which needs the former people still in the grid.
  grille_->Journees().DefinirRessource(r1);
  grille_->Journees().DefinirRessource2(r2);
  grille_->ActualiserJournees();
  TitreGrille();
  // Comes after the grid has its new people, since MontrerFiche may run from here and reads the
  // grid.
  NettoyerSelection(liste, r1, r2);
  FicRencontreNonPlace::DefinirColonnesRencontresNonPlacees();
  LabelMessage->hide();
  PanelTitreDesiderata->show();
  Disposer();
  grille_->PanneauCellules()->update();
}

// Drops from the shared summary, in place, the meetings that do not concern r1 or r2, and
// refreshes the sheet only if their number changed.
void TFicheGrilleRencontre::NettoyerSelection(std::uint8_t liste, std::uint32_t r1, std::uint32_t r2) {
  // Beside the meetings list the selection is the list's own.
  if (liste == WinAffRencontre::GenreRencontres) return;
  TResumeSelectionRencontres& resume = WinRbRct::ResumeSelectionRencontres();
  const std::size_t avant = resume.Rencontres.size();
  WinAffRencontre::NettoyerResume(resume, genre_, r1, r2);
  // The sheet no longer sums up meetings this grid does not show.
  if (resume.Rencontres.size() != avant) MontrerFiche();
}

std::string TFicheGrilleRencontre::TexteSansSelection() const {
  if (WinAffSessionRencontre::AucuneSessionRencontreCourante())
    return WinAffSessionRencontre::TexteAucuneSessionRencontre();
  if (genre_ == 3) return Traduire("FicAffOngletResponsableGrilleRencontreSansSelec3");
  return Traduire("FicAffRencontreProfesseurSansSelecPlann");
}

// Reads the names from the grid, so it must follow DefinirRessource. Two parents give "A et de B -
// Grille des rencontres".
void TFicheGrilleRencontre::TitreGrille() {
  std::string nom;
  if (genre_ == 2) {
    nom = WinProfesseur::LibelleProfesseur(grille_->Ressource(), 3);
  } else {
    // A full name without civility starts with its blank.
    auto complet = [](std::uint32_t r) {
      std::string t = WinResponsable::NomCompletResponsable(r);
      const auto d = t.find_first_not_of(' ');
      // A name made only of blanks becomes empty; substr would throw on npos.
      return d == std::string::npos ? std::string() : t.substr(d);
    };
    const std::uint32_t a = grille_->Ressource(), b = grille_->Ressource2();
    nom = complet(a != 0 ? a : b);
    if (a != 0 && b != 0) {
      nom += ' ';
      nom += Traduire("FicAffGrilleRencontreEtDe");
      nom += ' ';
      nom += complet(b);
    }
  }
  std::string titre = nom;
  titre += " - ";
  titre += Traduire("FicAffGrilleRencontreTitre");
  PanelTitreDesiderata->SetCaption(titre);
}

void TFicheGrilleRencontre::DessinerCelluleGrille(TCustomGrille& g, int x, int y, const QRect& r) {
  TCanevas& c = g.Canvas();
  TSessionRencontre s{};
  if (!RSR::Unite().CopierArticle(session_, &s)) return;
  // Turns a cell into a minute of the day, counted from the full hour. With a start at 510, column
  // 1 row 15 gives 15 + 60 + 480 = 555 (9:15), while column 0 row 10 gives 490, before the
  // session, and is painted as background.
  const std::int32_t m = y + 60 * x + (s.DebutSession / 60) * 60;
  if (m < s.DebutSession || m >= s.DebutSession + s.Duree || m >= 1440) {
    c.CouleurPinceau = clBtnFace;
    c.RemplirRect(r);
    return;
  }
  // The bounds checked above keep the index within the day. An empty mask counts as 0 for every
  // minute.
  const std::uint32_t w = masque_.empty() ? 0 : masque_[static_cast<std::size_t>(m)];
  if (grille_ && grille_->BlocCourant()) {
    // A meeting picked: where it could not start, cream; light aqua elsewhere.
    const bool raison = WinCalculRencontres::CalculateurRencontres().Diagnostics().Raisons(m) != 0;
    c.CouleurPinceau = raison ? FicGrilleRencontre::CouleurRaison : FicGrilleRencontre::CouleurLibre;
    c.RemplirRect(r);
    return;
  }
  FicGrilleRencontre::PeindreDisponibilite(c, r, w, clGray);
}

void TFicheGrilleRencontre::BtnLegendeClick() {
  FicLegendeGrilleRencontre::ConfigurerPlanningsRencontres(genre_ == 2);
  if (grille_) grille_->ActualiserJournees();
  Actualiser(0);
}

void TFicheGrilleRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  Disposer();
}

bool TFicheGrilleRencontre::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelGrilleRencontre && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(objet, e);
}

// Title on top, grid below. The message overlaps the grid's area, which works because Actualiser
// shows one or the other. The max calls avoid negative sizes: a panel 20 high gives the grid a
// height of 0.
void TFicheGrilleRencontre::Disposer() {
  QWidget* p = PanelGrilleRencontre;
  const int largeur = p->width();
  PanelTitreDesiderata->setGeometry(0, 0, largeur, 22);
  LabelMessage->setGeometry(10, 30, std::max(0, largeur - 20), 60);
  if (grille_) grille_->setGeometry(0, 24, largeur, std::max(0, p->height() - 24));
}

// Uses the same 2 to 4 limits as the visible columns in CreerGrille: one hour asks for 345, three
// for 495, six for 645. Without a session, 4 hours are assumed.
std::int32_t TFicheGrilleRencontre::GetTailleNecessaire(const TypeTailleAffichage&) {
  const int n = session_ != 0 ? WinGrilleRencontre::NombreDHeuresSession(session_) : 4;
  return std::clamp(n, 2, 4) * 150 + 45;
}

namespace FicAffGrilleRencontre {

TFicheGrilleRencontre* Instance() { return InstanceGrille(); }

// Makes the element the sole selection of its list: a teacher for side 2, a student for side 3. If
// the side changes while one of these two lists is current, the application switches display and
// the refresh is skipped; otherwise the current display is refreshed.
void AfficherAffichageRencontre(std::uint8_t cote, std::uint32_t element) {
  TListeNumeros& s = WinAffichage::InfosListe(cote == 2 ? 2 : 4).Selection;
  Traces::ViderListe(s);
  Traces::InsererTrie(element, s);
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  if (GenreGrilleRencontre != cote && (liste == 2 || liste == 4)) {
    if (TApplicationZem* a = TApplicationZem::Instance()) {
      a->AfficherAffichage("RENC", cote == 2 ? "PROF" : "PARELE", 0, "ZEM");
      return;
    }
  }
  WinAffichage::ActualiserAffichage(true, 0, 1, 1);
}

void AfficherRencontresDeLElement(std::uint8_t genre, std::uint32_t element) {
  if (element == 0) return;
  FicRubriqueRencontre::CacherFicheRencontre();
  if (genre == ResumeProfesseur) {
    AfficherAffichageRencontre(2, element);
  } else if (genre == ResumeEleve) {
    AfficherAffichageRencontre(3, element);
  } else if (genre == ResumeResponsable) {
    // The parents' grid is reached through a student, so a parent is traced back to the first
    // student of the summary who has him as either parent. Nothing happens if there is none.
    for (const TElementResume& e : WinRbRct::ResumeSelectionRencontres().Elements)
      if (e.Genre == ResumeEleve && e.Element != 0 &&
          (WinResponsable::NumeroResponsable1DeLEleve(e.Element) == element ||
           WinResponsable::NumeroResponsable2DeLEleve(e.Element) == element)) {
        AfficherAffichageRencontre(3, e.Element);
        // Leaves at once, because the jump may prune the very summary this loop walks through.
        return;
      }
  }
}

void Initialiser() {
  Traduction::AjouterTextes(TextesGrilleAff);
  GenreGrilleRencontre = 2;
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "PROF", "ZEM", {"TFicheGrilleRencontre", [] { return new TFicheGrilleRencontre; }});
  // Parents et élèves: the guardian tabs host the grid of the student's
  // parents.
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "PARELE", "ZEM",
      {"TFicheAffichageOngletGrilleResponsable",
       [] { return new TFicheAffichageOngletResponsable(TGenreOngletResponsable::Grille); }});
  // Lets the guardian tabs create this form without knowing its class. Entrer later keeps the 3
  // unless the teachers' list is current.
  FicAffOngletResponsableRencontre::Services.CreerGrille = [] {
    auto* f = new TFicheGrilleRencontre;
    // Hosted in the guardian tabs: the parents' side.
    FicAffGrilleRencontre::GenreGrilleRencontre = 3;
    return static_cast<TFormAffichageZEM*>(f);
  };
}

void Finaliser() {
  // Emptied first, so that no new grid can be asked for through it once the form is deleted. The
  // destructor then resets the instance pointer.
  FicAffOngletResponsableRencontre::Services.CreerGrille = {};
  delete InstanceGrille();
}

}  // namespace FicAffGrilleRencontre
}  // namespace zem
