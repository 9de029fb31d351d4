/*
 * Shows, for one chosen day of the school year, a report of when and where the day's courses
 * begin, as a list that can be sorted by room or by teacher. The rows live in the shared
 * FicAffEtatDebutCours::Etat, not in the form. A change of date or sort, or an entry into the
 * display, leads to ActualiserEx, which refreshes that report and sizes the list. The list's
 * painting callbacks then move the report's current row and read its texts, so painting depends on
 * the report still being filled. DisposerColonnes lays out the columns for the current sort and
 * display size.
 */
#include "print/lists/FicAffEtatDebutCours.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

namespace E = WinAffEtatDebutCours;
using Traduction::Traduire;

// Initialiser registers these texts, and the form looks them up by key, so a key renamed here must
// be renamed at each Traduire call and in ColonnesDebutCours. The messages for holidays and
// non-working days use other keys, which are not in this table.
const Traduction::TTexte TextesFicheEtatDebutCours[] = {
    {"FicAffEtatDebutCoursEtatDeDebutDesCours", "État de début des cours"},
    {"FicAffEtatDebutCoursAucunCours", "Aucun cours ce jour."},
    {"FicAffEtatDebutCoursJourPrecedent", "Jour précédent"},
    {"FicAffEtatDebutCoursJourSuivant", "Jour suivant"},
    {"FicAffEtatDebutCoursTrierParSalle", "Trier par salle"},
    {"FicAffEtatDebutCoursParSalle", "Par salle"},
    {"FicAffEtatDebutCoursTrierParProfesseur", "Trier par professeur"},
    {"FicAffEtatDebutCoursParProfesseur", "Par professeur"},
    {"FicAffEtatDebutCoursHintSalle", "Les salles où le professeur commence"},
    {"FicAffEtatDebutCoursHintSite", "Le site où le professeur commence"},
    {"FicAffEtatDebutCoursHintHeure", "L'heure à laquelle les professeurs commencent"},
    {"FicAffEtatDebutCoursHintProfesseur", "Le professeur"},
};

// The list's columns in their order of creation: the report column, the
// width and the hint.
struct TColonneDebutCours {
  // Index into E::Colonnes, also handed to the cell and title drawing functions.
  int Colonne;
  int Largeur;
  // A translation key, passed through Traduire when the column is added, not the hint's text
  // itself.
  const char* Bulle;
};
// Neither the order nor the widths here last: DisposerColonnes moves the columns to suit the sort
// and sets their widths from E::LargeurColonne.
const TColonneDebutCours ColonnesDebutCours[] = {
    {E::ColSalles, 92, "FicAffEtatDebutCoursHintSalle"},
    {E::ColSite, 52, "FicAffEtatDebutCoursHintSite"},
    {E::ColHeure, 42, "FicAffEtatDebutCoursHintHeure"},
    {E::ColProfesseur, 92, "FicAffEtatDebutCoursHintProfesseur"},
};

// The floor drops any time of day, so that both bounds compare as whole days with the floored
// dates of the form. The clamps below need this date to be no later than DerniereDate.
TDateTime PremiereDate() { return std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee); }
TDateTime DerniereDate() { return std::floor(WinPreference::InfosBaseCourante().DateFinAnnee); }

bool SitesGeres() {
  return WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0;
}

}  // namespace

namespace FicAffEtatDebutCours {

// Draws from the report's current row, so the caller must have moved Etat to the painted row
// first. The font and brush are set again for each cell because the list's canvas keeps what the
// previous cell left, such as bold.
void DessinerCelluleEtatDebutCours(TZemCustomList& liste, int colonne, const QRect& rect) {
  TCanevas& cv = liste.Canvas();
  cv.Police.setBold(false);
  cv.CouleurPolice = clBlack;
  cv.PinceauVide = false;
  cv.CouleurPinceau = clWhite;
  // The hour test comes first, so a row that passes both tests takes the level 1 colour. The site
  // test also depends on the column.
  if (E::EstLigneHeure(Etat)) {
    cv.Police.setBold(true);
    cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, 1, 2);
  } else if (E::EstLigneSite(Etat, colonne)) {
    cv.Police.setBold(true);
    cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, 2, 2);
  }
  std::string texte;
  E::TexteColonne(Etat, colonne, false, texte);
  cv.EcrireTexteCellule(rect, 3, 2, texte, DT_LEFT);
}

void DessinerTitreEtatDebutCours(TZemCustomList& liste, int colonne, const QRect& rect) {
  // The column indexes E::Colonnes directly, so a value outside the table must stop here.
  if (colonne < 0 || colonne >= E::NombreColonnes) return;
  TCanevas& cv = liste.Canvas();
  cv.Police.setBold(true);
  cv.EcrireTexteCellule(rect, 2, 2, Traduire(E::Colonnes[colonne].CleTitre), DT_CENTER);
}

// Registers one form class under two work groups. The lambda builds a form only when it is called,
// so nothing is created here.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicheEtatDebutCours);
  const TClasseFicheAffichage classe{"TFicheEtatDebutCours",
                                     [] { return new TFicheEtatDebutCours; }};
  WinArborescenceZEM::EnregistrerFiche("ZEM", "PROF", "ETATDEBUTCOURS", classe);
  WinArborescenceZEM::EnregistrerFiche("ABS", "PROF", "DEBCOURS", classe);
}

// The form goes before the report because its painting callbacks read Etat. With no form open,
// deleting the null pointer does nothing.
void Finaliser() {
  delete Instance;
  Instance = nullptr;
  E::LibererEtatDebutCours(Etat);
}

}  // namespace FicAffEtatDebutCours

// The order matters: the widgets come first, then a valid date, then the columns, and last the
// first computation, which reads the date and fills the list.
TFicheEtatDebutCours::TFicheEtatDebutCours(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicAffEtatDebutCours::Instance);
  setObjectName(QStringLiteral("FicheEtatDebutCours"));
  auto* fenetre = new QWidget(this);
  fenetre->setObjectName(QStringLiteral("PanelFenetre"));
  DefinirPanneauPrincipal(fenetre);
  auto* colonne = new QVBoxLayout(fenetre);
  colonne->setContentsMargins(2, 2, 2, 2);
  colonne->setSpacing(5);

  TitreListeEtatDebutCours = new TXeSkinPanelTitre(fenetre);
  TitreListeEtatDebutCours->setObjectName(QStringLiteral("TitreListeEtatDebutCours"));
  TitreListeEtatDebutCours->SetTypeTitre(TT_Principal);
  TitreListeEtatDebutCours->setFixedHeight(23);
  TitreListeEtatDebutCours->SetCaption(Traduire("FicAffEtatDebutCoursEtatDeDebutDesCours"));
  auto* titre = new QHBoxLayout(TitreListeEtatDebutCours);
  titre->setContentsMargins(0, 0, 0, 0);
  // The sort buttons from 5 pixels after the title's text to its right end.
  titre->addSpacing(
      QFontMetrics(TitreListeEtatDebutCours->font())
          .horizontalAdvance(VersQString(Traduire("FicAffEtatDebutCoursEtatDeDebutDesCours"))) +
      15);
  PanelTri = new QWidget(TitreListeEtatDebutCours);
  PanelTri->setObjectName(QStringLiteral("PanelTri"));
  auto* tri = new QHBoxLayout(PanelTri);
  // Clear of the title bar's own button at its right end.
  tri->setContentsMargins(10, 0, 25, 0);
  tri->setSpacing(10);
  // The tag is what RBTriMouseUp receives: 1 sorts by room, 2 by teacher. The Ignored policy lets
  // the layout make a button narrower than its caption, which is why DisposerColonnes may switch
  // to a shorter one.
  const auto bouton = [this](const char* nom, const char* cle, int tag) {
    auto* b = new TXeSkinRadioButton(PanelTri);
    b->setObjectName(VersQString(nom));
    b->SetCaption(Traduire(cle));
    b->Tag = tag;
    b->GroupIndex = 1;
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(b, &QAbstractButton::released, this, [this, tag] { RBTriMouseUp(tag); });
    return b;
  };
  RBTriParSalle = bouton("RBTriParSalle", "FicAffEtatDebutCoursTrierParSalle", 1);
  RBTriParProf = bouton("RBTriParProf", "FicAffEtatDebutCoursTrierParProfesseur", 2);
  tri->addWidget(RBTriParSalle);
  tri->addWidget(RBTriParProf);
  titre->addWidget(PanelTri, 1);
  colonne->addWidget(TitreListeEtatDebutCours, 0, Qt::AlignLeft);

  PanelDate = new QWidget(fenetre);
  PanelDate->setObjectName(QStringLiteral("PanelDate"));
  auto* date = new QHBoxLayout(PanelDate);
  date->setContentsMargins(10, 0, 0, 0);
  date->setSpacing(15);
  BtnPrecedent = new TXebsSkinButton(PanelDate);
  BtnPrecedent->setObjectName(QStringLiteral("BtnPrecedent"));
  BtnPrecedent->SetCaption(Traduire("FicAffEtatDebutCoursJourPrecedent"));
  connect(BtnPrecedent, &QAbstractButton::clicked, this, [this] { BtnPrecedentClick(); });
  ChoixDateEtatDebutCours = new TXebsSkinDateEdit(PanelDate);
  ChoixDateEtatDebutCours->setObjectName(QStringLiteral("ChoixDateEtatDebutCours"));
  ChoixDateEtatDebutCours->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  ChoixDateEtatDebutCours->Calendrier()->SetPremierJourSemaine(2);
  // The corrections made by BornerDate use SetDateSansEvenement instead, since ActualiserEx calls
  // BornerDate and an event from there would lead back into ActualiserEx.
  ChoixDateEtatDebutCours->OnDateChange = [this](TXebsSkinDateEdit&) {
    ChoixDateEtatDebutCoursChange();
  };
  BtnSuivant = new TXebsSkinButton(PanelDate);
  BtnSuivant->setObjectName(QStringLiteral("BtnSuivant"));
  BtnSuivant->SetCaption(Traduire("FicAffEtatDebutCoursJourSuivant"));
  connect(BtnSuivant, &QAbstractButton::clicked, this, [this] { BtnSuivantClick(); });
  date->addWidget(BtnPrecedent);
  date->addWidget(ChoixDateEtatDebutCours);
  date->addSpacing(5);
  date->addWidget(BtnSuivant);
  date->addStretch(1);
  colonne->addWidget(PanelDate, 0, Qt::AlignLeft);
  colonne->addSpacing(5);

  auto* panelListe = new QWidget(fenetre);
  panelListe->setObjectName(QStringLiteral("PanelListeEtatDebutCours"));
  auto* liste = new QVBoxLayout(panelListe);
  liste->setContentsMargins(1, 1, 1, 1);
  PanelAucunCours = new QLabel(panelListe);
  PanelAucunCours->setObjectName(QStringLiteral("PanelAucunCours"));
  PanelAucunCours->setAlignment(Qt::AlignCenter);
  PanelAucunCours->setText(VersQString(Traduire("FicAffEtatDebutCoursAucunCours")));
  ListeEtatDebutCours = new TXeSkinListe(panelListe);
  ListeEtatDebutCours->setObjectName(QStringLiteral("ListeEtatDebutCours"));
  TZemOptions options = ListeEtatDebutCours->GetZemOptions();
  options.Inclure(SansSelection);
  ListeEtatDebutCours->SetZemOptions(options);
  liste->addWidget(PanelAucunCours, 1);
  liste->addWidget(ListeEtatDebutCours, 1);
  colonne->addWidget(panelListe, 1, Qt::AlignLeft);
  panelListe_ = panelListe;

  // The date chooser within the school year, today's date brought into it;
  // sorted by room.
  BornerDate();
  RBTriParSalle->SetCheckedSansNotification(true);
  RBTriParProf->SetCheckedSansNotification(false);
  // If today falls after the school year, its last day is shown; if before, its first day.
  const TDateTime aujourdhui = std::clamp(std::floor(Date()), PremiereDate(), DerniereDate());
  ChoixDateEtatDebutCours->SetDateSansEvenement(aujourdhui);
  // Called directly because the date was just set without the event that normally updates the
  // buttons.
  ActiverBoutons();

  TXeSkinListe& l = *ListeEtatDebutCours;
  l.SupprimerColonnes();
  for (const TColonneDebutCours& c : ColonnesDebutCours) {
    // The callbacks capture the report column by value and ignore the column number the list
    // passes, so they still draw the right content after DisposerColonnes has moved the columns.
    const int col = c.Colonne;
    auto dessinTitre = [col](TZemCustomList& lz, int, int ligne, TListZemDrawState,
                             const QRect& r) {
      if (ligne == 0) FicAffEtatDebutCours::DessinerTitreEtatDebutCours(lz, col, r);
    };
    // Report rows count from 1 after the fixed rows: with one fixed row, list row 1 gives 1 - 1 +
    // 1 = 1. The cell is left undrawn only when the move fails and the report has no current row.
    auto dessinCellule = [col](TZemCustomList& lz, int, int ligne, TListZemDrawState,
                               const QRect& r) {
      // The row the list paints made current, so that the texts read it.
      if (!E::AllerALaLigne(FicAffEtatDebutCours::Etat,
                            static_cast<std::size_t>(std::max(ligne - lz.FixedRows() + 1, 0))) &&
          !FicAffEtatDebutCours::Etat.LigneCourante())
        return;
      FicAffEtatDebutCours::DessinerCelluleEtatDebutCours(lz, col, r);
    };
    l.AjouterColonne(E::Colonnes[col].Nom, c.Largeur, dessinTitre, nullptr, dessinCellule, nullptr,
                     Traduire(c.Bulle));
  }
  // Only the title row exists at this point; ActualiserEx adds the report's rows.
  l.SetRowCount(1);
  l.SetFixedRows(1);
  DisposerColonnes();
  ActualiserEx(true);
}

TFicheEtatDebutCours::~TFicheEtatDebutCours() {
  // A form that has already been replaced must not clear the pointer to its successor.
  if (FicAffEtatDebutCours::Instance == this) FicAffEtatDebutCours::Instance = nullptr;
}

std::string TFicheEtatDebutCours::TitreAffichage() const {
  return Traduire("FicAffEtatDebutCoursEtatDeDebutDesCours");
}

// Called at each refresh, so the limits follow the school year's current dates. The comparison
// uses the unfloored date, so a time of day is removed too: 45200.5 becomes 45200 even within the
// limits.
void TFicheEtatDebutCours::BornerDate() {
  ChoixDateEtatDebutCours->SetMinDate(PremiereDate());
  ChoixDateEtatDebutCours->SetMaxDate(DerniereDate());
  const TDateTime d = ChoixDateEtatDebutCours->Date();
  const TDateTime bornee = std::clamp(std::floor(d), PremiereDate(), DerniereDate());
  if (bornee != d) ChoixDateEtatDebutCours->SetDateSansEvenement(bornee);
}

// Keeps the day buttons within the school year: on the first day only the next one works, on the
// last day only the previous one, and in a one-day year neither.
void TFicheEtatDebutCours::ActiverBoutons() {
  const TDateTime d = std::floor(ChoixDateEtatDebutCours->Date());
  BtnSuivant->setEnabled(d < DerniereDate());
  BtnPrecedent->setEnabled(d > PremiereDate());
}

void TFicheEtatDebutCours::DefinirEmplacement(const TypeTailleAffichage& taille,
                                              const TRectAffichage& rect) {
  // The base class goes first because DisposerColonnes reads the size through Taille().
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  DisposerColonnes();
}

// The size index counts from 0 and E::LargeurColonne from 1, hence the + 1, as in
// DisposerColonnes. The site column is counted even when it is hidden, so the result can exceed
// the width in use.
std::int32_t TFicheEtatDebutCours::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  const int t = static_cast<int>(taille.IndiceTaille) + 1;
  std::int32_t largeur = TXeSkinListe::LargeurAscenseurVertical() + 12;
  for (int c = 0; c < E::NombreColonnes; ++c) largeur += E::LargeurColonne(c, t);
  return largeur;
}

// Must run again whenever the sort, the display size or the presence of sites changes. The list is
// hidden during the changes and its state put back at the end. Qt also reports it as not visible
// while a parent is hidden; it then stays hidden until ActualiserEx shows it.
void TFicheEtatDebutCours::DisposerColonnes() {
  TXeSkinListe& l = *ListeEtatDebutCours;
  const bool visible = l.isVisible();
  l.hide();
  const int taille = static_cast<int>(Taille().IndiceTaille) + 1;
  // Positions are filled from left to right, starting at 1, so each move leaves the columns
  // already placed where they are.
  for (int position = 1; position <= E::NombreColonnes; ++position) {
    const int col = E::ColonneALaPosition(triParSalle_, position);
    const std::string nom = E::Colonnes[col].Nom;
    l.SetLargeurColonneParNom(nom, E::LargeurColonne(col, taille));
    l.DeplacerColonne(nom, position);
    // The site column appears only when the report was computed with sites; the others are always
    // shown.
    const bool affichable = col != E::ColSite || FicAffEtatDebutCours::Etat.AvecSites;
    l.SetColonneAffichableParNom(nom, affichable);
    l.AfficherColonneParNom(nom, affichable);
    l.SetColonneEditableParNom(nom, false);
  }
  // The minimum of 1 here and below covers a size of zero, which Qt refuses as a font's point
  // size.
  l.SetDefaultRowHeight(std::max(Taille().HauteurLigne, 1));
  QFont police = l.font();
  police.setPointSize(std::max(Taille().TaillePolice, 1));
  l.setFont(police);
  // The cells are drawn with the canvas's own font, so setting the widget's font is not enough.
  l.GetCanvas().Police.setPointSize(std::max(Taille().TaillePolice, 1));
  // The title bar, the date bar and the list take the width the columns
  // need, within the window.
  const QWidget* fenetre = PanneauPrincipal();
  // With 300 needed and a window of 500, min(302, 496) gives 302; a window of 250 gives 246. A
  // missing window, or one of 100 pixels or less, sets no real limit. The date bar's own width is
  // the floor in each case.
  const int largeur =
      std::max(std::min(l.LargeurNecessaire() + 2,
                        fenetre && fenetre->width() > 100 ? fenetre->width() - 4 : 10000),
               PanelDate->sizeHint().width());
  TitreListeEtatDebutCours->setFixedWidth(largeur);
  PanelDate->setFixedWidth(largeur);
  panelListe_->setFixedWidth(largeur);
  // The short captions of the sort buttons where the long ones do not fit
  // in half of what the title's text leaves.
  const auto legende = [](TXeSkinRadioButton* b, const char* longue, const char* courte,
                          int place) {
    // The long caption is tried first each time, so it comes back when the room grows; sizeHint
    // measures the caption just set.
    b->SetCaption(Traduire(longue));
    if (b->sizeHint().width() + 20 > place) b->SetCaption(Traduire(courte));
  };
  const int titre =
      QFontMetrics(TitreListeEtatDebutCours->font())
          .horizontalAdvance(VersQString(Traduire("FicAffEtatDebutCoursEtatDeDebutDesCours")));
  // The 10 and 25 are PanelTri's side margins. For a width of 400 and a title of 150, (400 - 150 -
  // 65) / 2 gives 92, so a long caption stays while its button's hint is 72 or less.
  const int moitie = (largeur - titre - 10 - 25 - 30) / 2;
  legende(RBTriParSalle, "FicAffEtatDebutCoursTrierParSalle", "FicAffEtatDebutCoursParSalle",
          moitie);
  legende(RBTriParProf, "FicAffEtatDebutCoursTrierParProfesseur",
          "FicAffEtatDebutCoursParProfesseur", moitie);
  l.setVisible(visible);
}

// Leaving a display frees the report's stores, and the form is kept for
// the next display that shows it (the same form serves both work groups):
// each entry computes the report of the date shown again.
void TFicheEtatDebutCours::Entrer() {
  DisposerColonnes();
  ActualiserEx(true);
}

void TFicheEtatDebutCours::Sortir() { E::LibererEtatDebutCours(FicAffEtatDebutCours::Etat); }

void TFicheEtatDebutCours::Actualiser(std::int32_t) { ActualiserEx(true); }

// Without recalculer, the report is kept and only purged if its date and sort still match the
// form's; otherwise it is computed anyway. BornerDate runs first so that the date read lies within
// the school year.
void TFicheEtatDebutCours::ActualiserEx(bool recalculer) {
  BornerDate();
  TEtatDebutCours& etat = FicAffEtatDebutCours::Etat;
  const TDateTime date = std::floor(ChoixDateEtatDebutCours->Date());
  // Read before the computation, which may change it; a difference means the site column must
  // appear or disappear.
  const bool sitesAvant = etat.AvecSites;
  if (!recalculer && date == etat.Date && etat.TriParSalle == triParSalle_)
    E::PurgerEtatDebutCours(etat);
  else
    E::CalculerEtatDebutCours(etat, triParSalle_, SitesGeres(), E::ChoixTous, date);
  if (etat.AvecSites != sitesAvant) DisposerColonnes();
  const bool lignes = etat.NombreLignes() > 0;
  if (lignes) {
    ListeEtatDebutCours->InitialiserLignes(static_cast<int>(etat.NombreLignes()), 2, 0);
    ListeEtatDebutCours->update();
  } else {
    // The holiday test comes first, so a holiday that falls on a non-working day is announced as a
    // holiday.
    const char* cle = WinJourFerie::EstJourFerie(date) ? "WinAffEtatDebutCoursJoursFerie"
                      : E::EstJourOuvre(date)          ? "FicAffEtatDebutCoursAucunCours"
                                                       : "WinAffEtatDebutCoursJourNonOuvré";
    PanelAucunCours->setText(VersQString(Traduire(cle)));
  }
  ListeEtatDebutCours->setVisible(lignes);
  PanelAucunCours->setVisible(!lignes);
  // With no rows there is nothing to sort, so the sort buttons go as well.
  PanelTri->setVisible(lignes);
}

void TFicheEtatDebutCours::ChoixDateEtatDebutCoursChange() {
  ActiverBoutons();
  ActualiserEx(true);
}

void TFicheEtatDebutCours::BtnPrecedentClick() {
  // No refresh is asked for here: SetDate raises OnDateChange, which updates the buttons and
  // recomputes. ActiverBoutons disables this button on the first day, which keeps the step within
  // the year.
  ChoixDateEtatDebutCours->SetDate(std::floor(ChoixDateEtatDebutCours->Date()) - 1);
}

void TFicheEtatDebutCours::BtnSuivantClick() {
  ChoixDateEtatDebutCours->SetDate(std::floor(ChoixDateEtatDebutCours->Date()) + 1);
}

// Any other tag keeps the current sort. Both buttons are set from triParSalle_ so that they always
// show opposite states.
void TFicheEtatDebutCours::RBTriMouseUp(int tag) {
  if (tag == 1)
    triParSalle_ = true;
  else if (tag == 2)
    triParSalle_ = false;
  RBTriParSalle->SetCheckedSansNotification(triParSalle_);
  RBTriParProf->SetCheckedSansNotification(!triParSalle_);
  // The column order depends on the sort. The refresh that follows recomputes only if the sort
  // really changed, so clicking the active button again does not compute the report anew.
  DisposerColonnes();
  ActualiserEx(false);
}

}  // namespace zem
