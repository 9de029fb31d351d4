/*
 * Shows the timetable of one resource or student for the week held in WinAbsen's
 * SemainesGrilleAbsenceClasse, with a title, a week editor and a grid. Actualiser picks what to
 * show from the lists and AfficherRessource from a dropped resource; both fill the model through
 * MontrerRessource or MontrerEleve, then let ActualiserGrille set up the grid from genre_,
 * ressource_ and modeEleve_. The week is shared state: the editor writes it, and the title, model
 * and grid read it back. Entrer takes over the program's selected period and weeks, so Sortir has
 * to follow it to hand a selection back.
 */
#include "features/absences/ecrans/FicGrilleAbsenceClasse.h"

#include <QVBoxLayout>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "calendar/WinDomaineCourant.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinPlAbs.h"
#include "features/absences/ecrans/FicRubriActualisee.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vcleddom.h"
#include "ui/grids/AffichageGrilleZoom.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/InfosBlocs.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"
#include "ui/grids/extraction/WinRessoExtraits.h"
#include "ui/grids/planning/FicChoixAffichagePlanning.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinResso.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

namespace W = WinAbsen;
namespace M = WinGrilleAbsenceClasse;
using Traduction::Traduire;

const Traduction::TTexte TextesGrilleAbsenceClasse[] = {
    {"FicGrilleAbsenceClasseZEMActualise", "Emploi du temps actualisé"},
    {"FicGrilleAbsenceClasseAfficherParties", "Afficher les cours des parties de la classe"},
    {"FicGrilleAbsenceClasseMasquerParties", "Masquer les cours des parties de la classe"},
    {"FicGrilleAbsenceClasseAfficherClasses", "Afficher les cours de la classe"},
    {"FicGrilleAbsenceClasseMasquerClasses", "Masquer les cours de la classe"},
    {"FicGrilleAbsenceClasseSemaine", "Semaine"},
    {"FicGrilleAbsenceClasseDu", "du"},
    {"FicGrilleAbsenceClasseAu", "au"},
    {"FicGrilleAbsenceClasseConfiguration", "Choisir les informations affichées dans les cours"},
};

// The two resource genres whose courses can be mixed into each other's timetable. They alone get
// the title's toggle, and each one's tab accepts a resource of the other.
constexpr std::uint8_t Classe = 2, Partie = 3;

// First day of week 1. Week w starts 7 * (w - 1) days later, so week 3 starts 14 days after this
// date.
TDateTime DebutAnnee() { return WinPreference::InfosBaseCourante().DateDebutAnnee; }

// Day and month on two digits with the regional separator: 5 September gives 05/09 where that
// separator is a slash.
std::string JourMois(TDateTime date) {
  std::string t = FormatDateTime("dd", date);
  t += Regional().SeparateurDate;
  t += FormatDateTime("mm", date);
  return t;
}

// The week's number when exactly one of the 52 weeks is set, else 0. A set holding week 12 alone
// gives 12; weeks 12 and 13 give 0, as does an empty set. Callers read 0 as "no dated week to
// show".
int UneSemaine(const TypeDomaineHebdomadaire& s) {
  int n = 0, w = 0;
  for (int i = 1; i <= 52; ++i)
    if (s.Contient(i)) {
      ++n;
      if (w == 0) w = i;
    }
  return n == 1 ? w : 0;
}

}  // namespace

namespace FicGrilleAbsenceClasse {

void Initialiser() {
  Traduction::AjouterTextes(TextesGrilleAbsenceClasse);
  FicRubriActualisee::Initialiser();
  // Does nothing unless the form exists and is on display, because OuvrirCours works on the week
  // this display shows.
  InfosBlocs::Services.OuvrirCoursActualise = [](std::uint32_t cours, std::int32_t place) {
    if (Instance && AffichageAbsenceClasseActif) Instance->OuvrirCours(cours, place);
  };
  const TClasseFicheAffichage classe{"TFicheGrilleAbsenceClasse",
                                     [] { return new TFicheGrilleAbsenceClasse; }};
  for (const char* onglet : {"PROF", "CLA", "ELEVE", "GROUPE", "SALLE"})
    WinArborescenceZEM::EnregistrerFiche("ZEM", onglet, "ZEMACTUALISE", classe);
  for (const char* onglet : {"PROF", "CLA"})
    WinArborescenceZEM::EnregistrerFiche("ABS", onglet, "ZEMACTUALISE", classe);
}

// The callback is dropped before the form is deleted, so no course can be opened through a dying
// instance. Deleting a null Instance is harmless, which covers the case where the form was never
// made.
void Finaliser() {
  InfosBlocs::Services.OuvrirCoursActualise = nullptr;
  FicRubriActualisee::Finaliser();
  delete Instance;
  Instance = nullptr;
  AffichageAbsenceClasseActif = false;
}

}  // namespace FicGrilleAbsenceClasse

TFicheGrilleAbsenceClasse::TFicheGrilleAbsenceClasse(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicGrilleAbsenceClasse::Instance);
  setObjectName(QStringLiteral("FicheGrilleAbsenceClasse"));
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("PanelFond"));
  DefinirPanneauPrincipal(fond);
  auto* colonne = new QVBoxLayout(fond);
  colonne->setContentsMargins(2, 2, 2, 2);
  colonne->setSpacing(3);

  PanelTitre = new TXeSkinPanelTitre(fond);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->setFixedHeight(23);
  PanelTitre->SetBasculeCours(true);
  PanelTitre->OnBasculeCoursClick = [this] { PanelTitreBasculeCoursClick(); };
  PanelTitre->SetBoutonConfiguration(true);
  PanelTitre->SetBulleConfiguration(Traduire("FicGrilleAbsenceClasseConfiguration"));
  PanelTitre->OnConfigurationClick = [this] { PanelTitreConfigurationClick(); };
  colonne->addWidget(PanelTitre);

  ObjetDomaineAbsence = new TCustomDomaine(fond);
  ObjetDomaineAbsence->setObjectName(QStringLiteral("ObjetDomaineAbsence"));
  ObjetDomaineAbsence->setFixedHeight(37);
  ObjetDomaineAbsence->SetModeEdition(meUneSeuleSemaine);
  ObjetDomaineAbsence->SetAfficherTotal(true);
  ObjetDomaineAbsence->CellHint = true;
  ObjetDomaineAbsence->SetLibelle(Traduire("FicGrilleAbsenceClasseSemaine"));
  ObjetDomaineAbsence->SurPostModificationDomaine = [this](TCustomDomaine&) {
    ObjetDomaineAbsenceSurPostModificationDomaine();
  };
  ObjetDomaineAbsence->SurCouleurCelluleActive = [](TCustomPanelDomaine&, int semaine) {
    return static_cast<TColor>(WinPlAbs::CouleurSemaine(semaine));
  };
  // The hint is the first day of the week pointed at.
  ObjetDomaineAbsence->SurAccederInfoFantome = [](TCustomDomaine&, int semaine) {
    return JourMois(DebutAnnee() + 7.0 * (semaine - 1));
  };
  colonne->addWidget(ObjetDomaineAbsence);

  Grille = new TGrilleZoom(fond);
  Grille->setObjectName(QStringLiteral("Grille"));
  Grille->LinesColor = 0xADADAD;
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  Grille->SetMargeDroite(2);
  Grille->SetMargeBasse(8);
  // Off at first; ActualiserGrille turns it on when a class or a part of class is shown.
  Grille->DefinirFiltrageRessourcesLiees(false);
  // The grid draws its cell first and the holiday hatching comes after, so that it lands on top.
  Grille->OnDrawCell = [this](TCustomGrille&, int c, int l, const QRect& r) {
    Grille->DessinerCellule(c, l, r);
    DessinerCellule(c, l, r);
  };
  colonne->addWidget(Grille, 1);

  // The toggles start from program-wide settings, and PanelTitreBasculeCoursClick writes them back
  // there, so the choice outlives this form.
  avecParties_ = WinGrill::AfficherPartiesDansClassesAbsences;
  avecClasses_ = WinGrill::AfficherClassesDansPartiesAbsences;
  modele_.Allouer();
}

// Each global is cleared only if it still points here: another form may have taken the place
// since, and its pointer must survive.
TFicheGrilleAbsenceClasse::~TFicheGrilleAbsenceClasse() {
  if (M::ModeleAffiche == &modele_) M::ModeleAffiche = nullptr;
  if (FicGrilleAbsenceClasse::Instance == this) FicGrilleAbsenceClasse::Instance = nullptr;
}

// The dates run from the first day of the first week to the last day of the last one: weeks 3 to 5
// give the year's start plus 14 days and plus 34. Gaps do not show, so weeks 3 and 5 alone give
// the same title. With no week the title ends in a question mark.
std::string TFicheGrilleAbsenceClasse::TitreAffichage() const {
  std::string t = Traduire("FicGrilleAbsenceClasseZEMActualise");
  t += ' ';
  const TypeDomaineHebdomadaire& s = W::SemainesGrilleAbsenceClasse;
  const int premiere = TMethodesDomaine::PremiereSemaine(s);
  if (premiere <= 0) {
    t += '?';
    return t;
  }
  int derniere = premiere;
  for (int w = premiere; w <= 52; ++w)
    if (s.Contient(w)) derniere = w;
  t += Traduire("FicGrilleAbsenceClasseDu");
  t += ' ';
  t += FormatDateTime("dd/mm/yyyy", DebutAnnee() + 7.0 * (premiere - 1));
  t += ' ';
  t += Traduire("FicGrilleAbsenceClasseAu");
  t += ' ';
  t += FormatDateTime("dd/mm/yyyy", DebutAnnee() + 7.0 * (derniere - 1) + 6);
  return t;
}

// The width of one timetable grid; the rooms' tab gives its room list the
// space.
std::int32_t TFicheGrilleAbsenceClasse::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  if (WinAffichage::GenreRessourceAffichee == 4) return 0;
  const int largeur = AffichageGrilleZoom::TailleNecessaire(0, true, taille.IndiceTaille);
  // The classes' tab asks for 100 less, floored at 0: a width of 80 would give 0, not -20.
  return WinAffichage::GenreRessourceAffichee == Classe ? std::max(largeur - 100, 0) : largeur;
}

// ---- Entering, leaving, refreshing

void TFicheGrilleAbsenceClasse::Entrer() {
  FicGrilleAbsenceClasse::AffichageAbsenceClasseActif = true;
  WinGrill::Affichages.GrilleAbsencesClasse = true;
  WinAffichage::MarquerAffichage(ClasseFiche(), true);
  M::ModeleAffiche = &modele_;
  // While it is shown the program's weeks are its week, on the full year.
  periodeSauvee_ = WinDomaine::PeriodeSelectionnee;
  // Only the period was saved for the way out; Sortir gets its weeks from PeriodeEnSortie. Weeks
  // and period are both set before the current domains are computed.
  WinDomaine::SemainesSelectionnees = W::SemainesGrilleAbsenceClasse;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::CalculerDomainesCourants();
  Actualiser(0);
}

// PeriodeEnSortie returns the period and receives semaines to fill, so it has to run before
// semaines is copied to the program's selection.
void TFicheGrilleAbsenceClasse::Sortir() {
  TypeDomaineHebdomadaire semaines{};
  WinDomaine::PeriodeSelectionnee = M::PeriodeEnSortie(periodeSauvee_, semaines);
  WinDomaine::SemainesSelectionnees = semaines;
  WinDomaine::CalculerDomainesCourants();
  FicRubriActualisee::Cacher();
  M::ModeleAffiche = nullptr;
  WinGrill::Affichages.GrilleAbsencesClasse = false;
  WinAffichage::MarquerAffichage(ClasseFiche(), false);
  FicGrilleAbsenceClasse::AffichageAbsenceClasseActif = false;
}

// The mode is ignored: callers pass 0 or 1 and get the same full refresh.
void TFicheGrilleAbsenceClasse::Actualiser(std::int32_t) {
  ObjetDomaineAbsence->SetPremierJour(FormatDateTime("dd/mm/yyyy", DebutAnnee()));
  ObjetDomaineAbsence->SetDomaine(W::SemainesGrilleAbsenceClasse);
  // A student selected in the students' tab, or designated under a classes'
  // or groups' list: shown through his class and parts.
  bool modeEleve = false;
  // The mode and the number are separate answers: student mode can be on with number 0, which is
  // handled below.
  const std::uint32_t eleve = M::EleveAffiche(WinAffichage::GenreListeCourante(), modeEleve);
  modeEleve_ = modeEleve;
  if (modeEleve_) {
    if (eleve != 0)
      MontrerEleve(eleve);
    else if (WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Selection.Nombre == 0) {
      // Nothing selected: no student; a student that no longer exists
      // leaves the grid as it was.
      genre_ = Classe;
      // Number 0 stands for "nothing shown": the title gets no name and ActualiserGrille takes its
      // empty branch.
      ressource_ = 0;
      DefinirTitre();
    }
    ActualiserGrille();
    return;
  }
  // The resource chosen in the lists, when it is of the tab's genre.
  const auto genre = static_cast<std::uint8_t>(WinAffichage::GenreRessourceCourante);
  const std::uint32_t numero = WinAffichage::NumeroRessourceCourante;
  const std::uint8_t onglet = WinAffichage::GenreRessourceAffichee;
  // A resource dropped from the course window stays shown, whatever its
  // genre, until the lists choose another one.
  const bool deposee = numero != 0 && genre == genreDepose_ && numero == ressourceDeposee_;
  // Tab 255 accepts any genre, and the class and part tabs accept each other's: tab 2 takes a part
  // (3) but not a genre 0 resource.
  const bool accord = deposee || onglet == 255 || genre == onglet ||
                      (onglet == Classe && genre == Partie) || (onglet == Partie && genre == Classe);
  // A resource that does not fit is replaced by number 0, which empties the model and keeps the
  // tab's genre.
  if (numero != 0 && genre <= 4 && accord)
    MontrerRessource(genre, numero);
  else
    MontrerRessource(onglet <= 4 ? onglet : 0, 0);
  ActualiserGrille();
}

// Number 0 is allowed: the model is emptied, while the genre and the title are still updated.
// modeEleve_ must already be false, since DefinirTitre reads it.
void TFicheGrilleAbsenceClasse::MontrerRessource(std::uint8_t genre, std::uint32_t numero) {
  genre_ = genre;
  ressource_ = numero;
  if (numero != 0)
    M::RemplirModele(modele_, genre, numero, avecParties_, avecClasses_,
                     W::SemainesGrilleAbsenceClasse);
  else
    modele_.Vider();
  DefinirTitre();
}

// Here ressource_ holds a student's number although genre_ says class. Only modeEleve_ tells the
// two apart, so it must be true before this call.
void TFicheGrilleAbsenceClasse::MontrerEleve(std::uint32_t eleve) {
  genre_ = Classe;
  ressource_ = eleve;
  M::RemplirModeleEleve(modele_, eleve, W::SemainesGrilleAbsenceClasse);
  DefinirTitre();
}

void TFicheGrilleAbsenceClasse::DefinirTitre() {
  std::string nom;
  if (ressource_ != 0)
    nom = modeEleve_ ? M::NomEleveAvecClasse(ressource_)
                     : WinAffRessource::NomRessource(genre_, ressource_, 2, 1);
  PanelTitre->SetCaption(TitreAvecRessource(nom, 1, ""));
  PanelTitre->SetBoutonConfiguration(!modeEleve_);
  // The toggle makes sense only for a class or a part of class that is really shown, never for a
  // student.
  const bool bascule = !modeEleve_ && ressource_ != 0 && (genre_ == Classe || genre_ == Partie);
  PanelTitre->SetBasculeCours(bascule);
  if (!bascule) return;
  if (genre_ == Classe) {
    // Button and hint describe what the next click will do, hence the negation: while the parts'
    // courses are shown, the hint offers to hide them.
    PanelTitre->SetAfficherCoursSelection(!avecParties_);
    PanelTitre->DefinirBulleBascule(Traduire(avecParties_ ? "FicGrilleAbsenceClasseMasquerParties"
                                                          : "FicGrilleAbsenceClasseAfficherParties"));
  } else {
    PanelTitre->SetAfficherCoursSelection(!avecClasses_);
    PanelTitre->DefinirBulleBascule(Traduire(avecClasses_ ? "FicGrilleAbsenceClasseMasquerClasses"
                                                          : "FicGrilleAbsenceClasseAfficherClasses"));
  }
}

// Dated titles and a resource need exactly one week. With none or several, the columns get the
// general titles and the grid gets resource 0, even if one is selected.
void TFicheGrilleAbsenceClasse::ActualiserGrille() {
  const TypeDomaineHebdomadaire& s = W::SemainesGrilleAbsenceClasse;
  const int w = UneSemaine(s);
  std::vector<std::string> titres;
  if (w > 0) {
    for (int i = 0; i < 7; ++i) {
      // Days not worked get no title, so the list holds one entry per worked day.
      if (!W::JourOuvreDIndice(i)) continue;
      // First slot of day i, turned into its place in week w: with 10 slots a day, day 2 starts at
      // slot 20. This slot alone decides whether the title shows the holiday text instead of the
      // date.
      const std::int32_t place = W::PlaceAbsenceDePlaceSemaine(i * W::PlacesParJour(), w);
      if (!W::EstPlaceOuvree(place)) {
        titres.push_back(Traduire("FicGrAbsAbsenFerie"));
        continue;
      }
      std::string jour;
      WinJoursOuvres::NomDuJour(i, false, jour);
      jour += ' ';
      // For week 3 and day 2 this is the year's start plus 14 + 2 days.
      jour += JourMois(DebutAnnee() + 7.0 * (w - 1) + i);
      titres.push_back(jour);
    }
  } else {
    titres = WinGrill::TitresColonnes(0);
  }
  Grille->DefinirSemaines(s);
  if (ressource_ != 0 && w > 0) {
    Grille->DefinirMode(WinPlAbs::TypeSemaines(s));
    Grille->DefinirGenre(modeEleve_ ? WinMulti::AffichageEleve : WinMulti::AffichageDuGenre(genre_));
    Grille->DefinirRessource(ressource_);
    Grille->DefinirFiltrageRessourcesLiees(!modeEleve_ && (genre_ == Classe || genre_ == Partie));
  } else {
    Grille->DefinirGenre(modeEleve_ ? WinMulti::AffichageEleve : WinMulti::AffichageAucun);
    Grille->DefinirRessource(0);
  }
  Grille->ActualiserLignes();
  Grille->SetTitreColonnes(titres);
  Grille->Rafraichir();
}

void TFicheGrilleAbsenceClasse::DessinerCellule(int colonne, int ligne, const QRect& rect) {
  const int w = UneSemaine(W::SemainesGrilleAbsenceClasse);
  // With 10 slots a day, column 2 and row 3 give place 23.
  const std::int32_t p = colonne * W::PlacesParJour() + ligne;
  if (w <= 0 || !W::EstPlaceFeriee(p, w)) return;
  TCanevas& c = Grille->Canvas();
  const TEtatCanevas etat(c);
  c.CouleurCrayon = clBlack;
  c.EpaisseurCrayon = 1;
  c.Hachurer(rect, 4, clBlack, clWhite);
}

// ---- The week, the toggle, the course window

void TFicheGrilleAbsenceClasse::ObjetDomaineAbsenceSurPostModificationDomaine() {
  // The course window was opened for the previous week, so it is hidden before the week changes.
  FicRubriActualisee::Cacher();
  // Stored before Actualiser, which loads the editor from this variable and would otherwise put
  // the old week back.
  W::SemainesGrilleAbsenceClasse = ObjetDomaineAbsence->Domaine();
  WinDomaine::SemainesSelectionnees = W::SemainesGrilleAbsenceClasse;
  WinDomaine::CalculerDomainesCourants();
  Actualiser(0);
}

// The genre shown decides which setting flips. The model is filled according to these flags, so a
// full refresh is needed, not just a repaint.
void TFicheGrilleAbsenceClasse::PanelTitreBasculeCoursClick() {
  if (genre_ == Classe) {
    avecParties_ = !avecParties_;
    WinGrill::AfficherPartiesDansClassesAbsences = avecParties_;
  } else if (genre_ == Partie) {
    avecClasses_ = !avecClasses_;
    WinGrill::AfficherClassesDansPartiesAbsences = avecClasses_;
  }
  Actualiser(1);
}

void TFicheGrilleAbsenceClasse::PanelTitreConfigurationClick() {
  {
    // The inner block destroys the dialog before the refresh. Its result is not looked at, so the
    // grid is refreshed after a cancel too.
    TFicheChoixAffichagePlanning choix(this);
    choix.exec();
  }
  Actualiser(1);
  Grille->Rafraichir();
}

void TFicheGrilleAbsenceClasse::AfficherRessource(std::uint8_t genre, std::uint32_t numero) {
  // The shown part itself gives its class.
  if (numero == ressource_ && genre == Partie && genre_ == Partie) {
    const std::uint32_t classe = WinRessource::ClassePartieDeClasse(numero);
    if (classe != 0) {
      genre = Classe;
      numero = classe;
    }
  }
  // Remembered so that Actualiser keeps accepting this resource under a tab of another genre. It
  // is set before the lists are told, as their change may bring a refresh.
  genreDepose_ = genre;
  ressourceDeposee_ = numero;
  modeEleve_ = false;
  MontrerRessource(genre, numero);
  ActualiserGrille();
  // A resource its list does not show (a part of class never is an item of
  // its own) cannot be chosen there: it stays shown here alone.
  if (!WinResso::EstExtraiteRessource(genre, numero)) {
    // Made current by hand, so the next Actualiser finds the same genre and number as the dropped
    // ones and keeps showing it.
    WinAffichage::GenreRessourceCourante = genre;
    WinAffichage::NumeroRessourceCourante = numero;
    return;
  }
  // Last: the main window may move to another tab's actualised timetable,
  // which leaves this one.
  WinResso::ChoisirRessourceDesListes(genre, numero, "ZEMACTUALISE");
}

void TFicheGrilleAbsenceClasse::OuvrirCours(std::uint32_t cours, std::int32_t place) {
  const std::int32_t ppj = W::PlacesParJour();
  // Guards the division and the remainder below.
  if (ppj <= 0) return;
  std::int32_t debut = 0, fin = 0;
  // The place is split into day and slot: with 10 slots a day, place 23 is day 2, slot 3. debut
  // and fin are required by the call but not used afterwards.
  FicRubriActualisee::Fiche().AfficherCours(cours, W::SemainesGrilleAbsenceClasse, place / ppj,
                                            place % ppj, debut, fin);
}

}  // namespace zem
