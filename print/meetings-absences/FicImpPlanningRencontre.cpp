/*
 * Prints a meeting session as pages of minute grids and runs the options panel that launches it.
 * PreparerReport creates one shared TImpression, copies the options, session and colours into it,
 * and hands it to the report's callbacks. For each line the report reads, OnLire sets the current
 * line, and the column callbacks then draw what that line's kind asks for. A whole grid is drawn
 * from a single line, its cell stretched down the page. The panel's handlers write options_ and
 * save at once, and Construire passes those same options to PreparerReport.
 */
#include "print/meetings-absences/FicImpPlanningRencontre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

#include <any>
#include <array>
#include <memory>

#include "features/meetings/FicAffPlanningRencontre.h"
#include "features/meetings/WinBlocRencontre.h"
#include "features/meetings/WinGrilleRencontre.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/meetings/WinPlanningRencontres.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/ControlesGrillesRencontre.h"
#include "print/meetings-absences/DessinGrilleRencontre.h"
#include "print/meetings-absences/WinImpGrilleRencontreProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace ImpressionPlanningRencontre {

namespace W = ::zem::WinImpPlanningRencontre;
namespace D = ::zem::DessinGrilleRencontre;
namespace GP = ::zem::WinImpGrilleRencontreProfesseur;

// What the drawing of one run reads besides the current line.
struct TImpression {
  TImpressionLignes<TLignePlanningRencontre> Lignes;
  W::TOptions Options;
  // N teacher columns and H hours to a page, and L lines that the report fits on one.
  // PreparerReport overwrites all three and clamps N and H, so MinutesPage is at least 60 wherever
  // it divides.
  int N = 6, H = 3, L = 0;
  bool ParSalle = false, Portrait = true;
  std::uint32_t Session = 0;
  TSessionRencontre Donnees{};
  D::TCouleursVoeux Couleurs;
  TConfigurationPlanningRencontres Configuration;

  // The last line of the grid: above the legend's four lines when there is
  // one.
  int DerniereLigneGrille() const { return L - (Options.Desiderata ? 4 : 0); }
  // This is also the scale of the drawing: a grid cell's height divided by it gives the height of
  // one minute.
  std::int32_t MinutesPage() const { return 60 * H; }
  // The minutes a part shows: all its hours but the session's last part.
  std::int32_t MinutesPartie(std::uint32_t page) const {
    // Parts count from 1. A session of 300 minutes at two hours a page shows 120 on parts 1 and 2,
    // then min(120, 300 - 240) = 60 on part 3. A part beyond the end gives 0 rather than a
    // negative count, so the minute loops do not run.
    return std::max(0, std::min(MinutesPage(), Donnees.Duree - MinutesPage() * (static_cast<std::int32_t>(page) - 1)));
  }
};

std::string Heure(std::int32_t minute) {
  return TCustomTime::DureeEnChaine(minute, false, !Times::Reglages().SaisieEnMinutes);
}

// Both column drawers pass through this test before anything else. It refuses the fixed heading
// line, a line not read, a null current line and a line without a kind, so the code after it may
// use the pointer.
bool LigneDessinee(const TEtatLigne& etat, const TLignePlanningRencontre* l) {
  return !etat.EstLigneFixe && etat.LigneLue && l && !l->Genre.empty();
}

// A tick at y ending at the cell's right edge, as long as the minute asks:
// the whole width each quarter of an hour, a third each five minutes, an
// eighth otherwise.
void Graduation(TQRVCLBande& b, const QRectF& cellule, double y, std::int32_t minute) {
  const double w = cellule.width();
  // Multiples of 15 are tested first because they are multiples of 5 too: minute 45 gets the full
  // width, 50 a third, 52 an eighth.
  const double longueur = minute % 15 == 0 ? w : minute % 5 != 0 ? w / 8 : w / 3;
  D::Trait(b, cellule.right() - longueur, y, cellule.right(), y);
}

// Draws column 1. Besides the hours it carries the title, which has no column of its own and is
// written from here across the page. Lines of other kinds leave this column blank.
void DessinerColonneHeures(TQRVCLBande& b, int ligne, const TEtatLigne& etat, const QRectF& r, TImpression& imp) {
  const TLignePlanningRencontre* l = imp.Lignes.Courante;
  if (!LigneDessinee(etat, l)) return;
  // The font size belongs to the band, which the other columns draw with as well, so it is noted
  // here and put back at the end.
  const double taille = b.TaillePolice();
  if (l->Genre == W::GenreTitre) {
    // The title takes this line and the next, over the time column and the N teacher columns.
    const QRectF zone = b.RectColonnes(b.RectLignes(r, ligne, ligne + 1), 1, imp.N + 1);
    b.RemplirFond(zone, Qt::white);
    D::DefinirTaille(b, true, taille + 2);
    b.EcrireTexte(zone, Qt::AlignHCenter | Qt::AlignTop, l->Titre, false);
  } else if (l->Genre == W::GenreGrille) {
    D::DefinirTaille(b, true, 7);
    // The cell runs from the current line down to the last grid line, L, or L - 4 when the legend
    // is printed. Minutes are then fractions of this height and owe nothing to the report's line
    // height.
    const QRectF cellule = b.RectLignes(r, ligne, imp.DerniereLigneGrille());
    const double minute = cellule.height() / imp.MinutesPage();
    // The time of day, in minutes, at the top of this part. A session starting at 1020 (17:00)
    // with two hours a page gives 1020 + 120 = 1140 (19:00) on part 2.
    const std::int32_t t0 = imp.Donnees.DebutSession + imp.MinutesPage() * (static_cast<std::int32_t>(l->Page) - 1);
    Graduation(b, cellule, cellule.top(), t0);
    // The label's box starts at the tick and is six minutes high, so the text hangs below the line
    // it names.
    if (t0 % 15 == 0) b.EcrireTexte(QRectF(cellule.left(), cellule.top(), cellule.width(), 6 * minute),
                                    Qt::AlignLeft | Qt::AlignTop, Heure(t0), false);
    const std::int32_t n = imp.MinutesPartie(l->Page);
    // The bound is included, so the part's last minute gets its tick. Ticks and labels follow the
    // clock and not the distance from the top: with a start at 17:10 the first label comes at m =
    // 5, for 17:15.
    for (std::int32_t m = 1; m <= n; ++m) {
      const double y = cellule.top() + m * minute;
      if ((t0 + m) % 15 == 0)
        b.EcrireTexte(QRectF(cellule.left(), y, cellule.width(), 6 * minute), Qt::AlignLeft | Qt::AlignTop,
                      Heure(t0 + m), false);
      Graduation(b, cellule, y, t0 + m);
    }
  }
  D::DefinirTaille(b, false, taille);
}

// A meeting's box on the part where it starts, at its whole length.
void DessinerRencontrePlanning(TQRVCLBande& b, const QRectF& premiere, std::uint32_t rencontre, std::uint32_t page,
                               const TImpression& imp) {
  TRencontre r{};
  if (!WinRencontre::Unite().CopierArticle(rencontre, &r)) return;
  // Counted in minutes from the start of the session's grid, like debutPartie below.
  const std::int32_t u = WinGrilleRencontre::MinuteGrilleDeLaRencontre(rencontre, true);
  const std::int32_t debutPartie = imp.MinutesPage() * (static_cast<std::int32_t>(page) - 1);
  // Each meeting belongs to the one part that contains its start. With two hours a page, a start
  // at minute 130 is drawn on part 2 (120 to 239) and skipped on the others; a meeting without a
  // place is drawn nowhere.
  if (u == WinRencontre::PasDePlace || u < debutPartie || u >= debutPartie + imp.MinutesPage()) return;
  // The rectangle received is the grid's first minute: its height is the scale, its top the origin
  // and its sides the width of the box.
  const double minute = premiere.height();
  // The remainder brings the start back to this part: 130 % 120 puts the box ten minutes below the
  // top.
  const double haut = premiere.top() + (u % imp.MinutesPage()) * minute;
  const QRectF boite(QPointF(premiere.left(), haut), QPointF(premiere.right(), haut + r.Duree * minute));
  const bool voeux = imp.Options.Desiderata;
  const QColor fond = voeux ? imp.Couleurs.Couleur(r.VoeuProfesseur) : imp.Couleurs.SansVoeux;
  // The corner takes the parent's wish only when it differs from the teacher's, which already
  // fills the box. Otherwise an invalid colour is passed.
  const QColor coin = voeux && r.VoeuEleve != r.VoeuProfesseur ? imp.Couleurs.Couleur(r.VoeuEleve) : QColor();
  // The four texts keep their places even when empty; only the filled ones are counted below.
  std::array<std::string, 4> lignes = {
      GP::TexteEleve(rencontre, imp.Options.ClasseEleve), GP::TexteResponsables(rencontre),
      WinBlocRencontre::TexteLigneRencontre(rencontre, 2, CoteProfesseurs, 0, imp.Configuration),
      WinBlocRencontre::TexteLigneRencontre(rencontre, 3, CoteProfesseurs, 0, imp.Configuration)};
  int n = 0;
  for (const std::string& t : lignes) n += t.empty() ? 0 : 1;
  // Landscape is counted as one hour more to the page, because the page is less high and a minute
  // gets less room.
  const int k = W::NombreLignesBloc(r.Duree, imp.H + (imp.Portrait ? 0 : 1));
  // The first argument is the negative of the surplus: four filled texts with room for two give
  // -2.
  if (n > k) W::RegrouperLignes(k - n, lignes);
  D::DessinerBoite(b, boite, fond, coin, D::CoteTriangle(r.Duree, minute),
                   std::vector<std::string>(lignes.begin(), lignes.end()), 4, true);
}

// Called from column 2 alone, it draws over all the teacher columns. The line it is called on
// holds the heading, and the two rows of samples fall below it, at one and two line heights.
void DessinerLegendePlanning(TQRVCLBande& b, int ligne, const QRectF& r, const TImpression& imp) {
  const double taille = b.TaillePolice();
  QRectF zone = b.RectColonnes(r, 2, imp.N + 1);
  // With a font below 6 the legend begins one line higher.
  if (taille < 6) zone = b.RectColonnes(b.RectLignes(r, ligne - 1, ligne - 1), 2, imp.N + 1);
  // G is the width left for a text, a the line height and q the small gap used to space samples
  // and texts.
  const double G = zone.width() / 3, a = zone.height(), q = a / 8;
  const double x0 = zone.left(), y0 = zone.top();
  D::DefinirTaille(b, true, taille);
  // The legend's texts are the same in every language.
  b.EcrireTexte(QRectF(x0, y0, G, a), Qt::AlignLeft | Qt::AlignTop, "Légende", false);
  // The band is left as the column drawers leave it, since the caller returns without restoring it
  // when its entry is 0.
  D::DefinirTaille(b, false, taille);
  static const char* const libelles[2][2] = {{"Souhaitée par le professeur", "Indispensable pour le professeur"},
                                             {"Souhaitée par le parent", "Indispensable pour le parent"}};
  for (int rangee = 0; rangee < 2; ++rangee) {
    const double haut = y0 + (rangee + 1) * a;
    for (int item = 0; item < 2; ++item) {
      // The parents' row is indented by one line height. With a = 16, q = 2 and G = 150, the
      // second sample of a row stands 32 - 2 + 150 = 180 to the right of the first.
      const double x = x0 + rangee * a + item * (2 * a - q + G);
      // Both rows use the same two wish colours, 1 and 2; the last argument tells the teachers'
      // sample from the parents'.
      D::DessinerPastille(b, x, haut, a, imp.Couleurs.Couleur(static_cast<std::uint8_t>(item + 1)), rangee == 0);
      b.EcrireTexte(QRectF(x + 2 * a + q, haut + (rangee == 0 ? 0 : 2 * q), G, a), Qt::AlignLeft | Qt::AlignTop,
                    libelles[rangee][item], false);
    }
  }
}

// Column a (2 to N + 1): teacher entry a - 1 of the line.
void DessinerColonneProfesseur(TQRVCLBande& b, int ligne, const TEtatLigne& etat, const QRectF& r, TImpression& imp,
                               int a) {
  const TLignePlanningRencontre* l = imp.Lignes.Courante;
  if (!LigneDessinee(etat, l)) return;
  const double taille = b.TaillePolice();
  // Column 2 reads entry 0 and column N + 1 entry N - 1. The entry is read whatever the line's
  // kind, so title and legend lines must carry N entries as well.
  const auto j = static_cast<std::size_t>(a - 2);
  if (a == 2 && l->Genre == W::GenreLegende) DessinerLegendePlanning(b, ligne, r, imp);
  const std::uint32_t prof = l->Professeurs[j];
  // An entry of 0 is a column without a teacher: no name, frame or grid is drawn. The legend comes
  // before this test because it does not depend on a teacher.
  if (prof == 0) return;
  if (l->Genre == W::GenreProfesseur) {
    b.RemplirFond(r, Qt::white);
    if (imp.ParSalle) b.TracerBordures(r, Cotes::Tous);
    const std::string nom = " " + WinProfesseur::LibelleProfesseur(prof, 3) + " ";
    // The size goes down by one until the name fits: from 8 it tries 7, 6 and 5, then writes the
    // name even if it is still too wide. The spaces around the name count in the width and keep it
    // off the edges.
    double t = taille;
    D::DefinirTaille(b, true, t);
    while (b.LargeurTexte(nom) >= r.width() && t > 5) D::DefinirTaille(b, true, --t);
    b.EcrireTexte(r, Qt::AlignCenter, nom, false);
  } else if (l->Genre == W::GenreSalle) {
    QRectF cellule = r;
    if (imp.ParSalle) {
      // Each column of a room's group draws the box over the columns before
      // it: the group's last column draws it over the whole group.
      cellule = b.RectColonnes(r, std::max(a - static_cast<int>(l->RangsGroupe[j]), 2), a);
      // The white fill hides the name and frame drawn by the group's earlier columns, which relies
      // on columns being drawn from left to right. For a = 5 with a rank of 2 the box covers
      // columns 3 to 5. The floor of 2 keeps a group begun on an earlier page out of the time
      // column: a = 2 with a rank of 3 stays at column 2.
      b.RemplirFond(cellule, Qt::white);
      b.TracerBordures(cellule, Cotes::Tous);
    } else {
      cellule.setTop(cellule.top() + cellule.height() / 8);
    }
    std::string salle;
    WinRelationSessionRencontreProfSalle::NomSalleDuProfesseurDansSession(prof, imp.Session, salle);
    D::DefinirTaille(b, true, taille - 1);
    b.EcrireTexte(cellule, Qt::AlignCenter, salle, false);
  } else if (l->Genre == W::GenreGrille) {
    D::DefinirTaille(b, false, 8);
    const QRectF cellule = b.RectLignes(r, ligne, imp.DerniereLigneGrille());
    const double minute = cellule.height() / imp.MinutesPage();
    b.TracerBordures(cellule, Cotes::Haut);
    const std::int32_t n = imp.MinutesPartie(l->Page);
    // The same origin as in the time column, so that the frames meet its quarter-hour ticks.
    const std::int32_t t0 = imp.Donnees.DebutSession + imp.MinutesPage() * (static_cast<std::int32_t>(l->Page) - 1);
    // Each quarter of an hour a box framed on its sides and its bottom, the
    // last row closing the grid.
    std::int32_t debut = 0;
    // Frames end on clock quarters. Starting at 17:10 with 60 minutes, they close at m = 5, 20, 35
    // and 50, and the test on n closes the last one at 60, so the first and last may be shorter
    // than the others.
    for (std::int32_t m = 1; m <= n; ++m) {
      if (m != n && (t0 + m) % 15 != 0) continue;
      const QRectF quart(QPointF(cellule.left(), cellule.top() + debut * minute),
                         QPointF(cellule.right(), cellule.top() + m * minute));
      b.TracerBordures(quart, Cotes::Gauche | Cotes::Droite | Cotes::Bas);
      debut = m;
    }
    // The boxes come after the frames so that they cover the grid lines. Every part goes through
    // all the teacher's placed meetings, and DessinerRencontrePlanning keeps those that start in
    // it.
    for (const std::uint32_t rencontre : GP::RencontresPlacees(prof, imp.Session, false)) {
      // Set again for each meeting, so that a box starts from size 8 whatever the one before it
      // left.
      D::DefinirTaille(b, false, 8);
      DessinerRencontrePlanning(b, QRectF(cellule.left(), cellule.top(), cellule.width(), minute), rencontre,
                                l->Page, imp);
    }
  }
  D::DefinirTaille(b, false, taille);
}

}  // namespace ImpressionPlanningRencontre

namespace {

namespace WP = WinImpPlanningRencontre;
namespace CG = ControlesGrillesRencontre;
using Traduction::Traduire;

// Builds one row of the group, a label followed by an empty list. The group must already have a
// layout. The label comes back through the reference, for the caller to set its text.
QComboBox* Boite(QGroupBox* g, const char* nomLabel, const char* nomBoite, QLabel*& label) {
  auto* ligne = new QWidget(g);
  auto* l = new QHBoxLayout(ligne);
  l->setContentsMargins(0, 0, 0, 0);
  label = new QLabel(ligne);
  label->setObjectName(VersQString(std::string(nomLabel)));
  auto* b = new QComboBox(ligne);
  b->setObjectName(VersQString(std::string(nomBoite)));
  l->addWidget(label);
  l->addWidget(b);
  g->layout()->addWidget(ligne);
  return b;
}

}  // namespace

TFicheImpPlanningRencontre::TFicheImpPlanningRencontre(QWidget* parent) : TXeSkinFormImpression(parent) {
  // Assigned before Regler, so that the defaults are ready when the settings are loaded.
  Imprimante->OnInitialiserLesParametres = [this] {
    ControlesGrillesRencontre::ParametresInitiaux(*Imprimante, true, XeSkinFormImpression::NomEtablissement());
  };
  Regler("FicheImpPlanningRencontre", "FicImpPlanningRencontreImpressionPlanning", 553, 432, WP::NumeroImpression,
         false);
  Imprimante->SetA_Titre(Traduire("FicImpPlanningRencontreTitrePanneau"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->SetTailleFontMin(4);
  Imprimante->SetTailleFontMax(12);
  Imprimante->SetOptions_Affichage(true);
  // The message is only noted here: the panel is still built in full.
  if (FicAffPlanningRencontre::ColonnesPlanning().empty())
    MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // The defaults go in as bytes and the result is decoded. This comes before the controls are
  // created, since they are set from options_.
  options_ = WP::OptionsDesOctets(Imprimante->LireOptions(WP::OctetsOptions(WP::TOptions{})));

  GroupBoxOptions = CG::Groupe(this, "GroupBoxOptions");
  GroupBoxOptions->setTitle(CG::Encadre("FicImpGrilleRencontreProfesseurOptions"));
  CheckBoxDesiderata = CG::Case(GroupBoxOptions, "CheckBoxDesiderata");
  CheckBoxDesiderata->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurImprimerDesiderata")));
  CheckBoxClasseEleve = CG::Case(GroupBoxOptions, "CheckBoxClasseEleve");
  CheckBoxClasseEleve->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurImprimerClasseEleve")));
  GroupBoxDisposition = CG::Groupe(this, "GroupBoxDisposition");
  GroupBoxDisposition->setTitle(CG::Encadre("FicImpPlanningRencontreDisposition"));
  BoxNombreProfesseursParPage = Boite(GroupBoxDisposition, "LabelNombreProfesseursParPage",
                                      "BoxNombreProfesseursParPage", LabelNombreProfesseursParPage);
  // An item's index is its number less one, here and in the hours list. Both lists cover the
  // ranges that PreparerReport clamps to.
  for (int n = 1; n <= 10; ++n) BoxNombreProfesseursParPage->addItem(QString::number(n));
  BoxNombreHeuresParPage =
      Boite(GroupBoxDisposition, "LabelNombreHeuresParPage", "BoxNombreHeuresParPage", LabelNombreHeuresParPage);
  for (const char* h : {"1h00", "2h00", "3h00"}) BoxNombreHeuresParPage->addItem(VersQString(std::string(h)));
  LabelNombreProfesseursParPage->setText(VersQString(Traduire("FicImpPlanningRencontreNombreProfesseurParPage")));
  LabelNombreHeuresParPage->setText(VersQString(Traduire("FicImpPlanningRencontreNombreHeuresParPage")));
  CheckBoxDesiderata->setChecked(options_.Desiderata);
  CheckBoxClasseEleve->setChecked(options_.ClasseEleve);
  BoxNombreProfesseursParPage->setCurrentIndex(options_.NombreProfesseursParPage - 1);
  BoxNombreHeuresParPage->setCurrentIndex(options_.NombreHeuresParPage - 1);
  Imprimante->AjouterGroupeOngletOptions(GroupBoxOptions);
  Imprimante->DefinirTexteOngletOptions("");
  Imprimante->Onglets->setTabText(1, VersQString(Traduire("FicImpGrilleRencontreProfesseurContenu")));
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);

  // The activated and clicked signals come from the user's actions only, so setting the controls
  // in code saves nothing.
  connect(BoxNombreProfesseursParPage, &QComboBox::activated, this, [this] { BoxNombreProfesseursParPageChange(); });
  connect(BoxNombreHeuresParPage, &QComboBox::activated, this, [this] { BoxNombreHeuresParPageChange(); });
  connect(CheckBoxDesiderata, &QCheckBox::clicked, this, [this] { CheckBoxDesiderataClick(); });
  connect(CheckBoxClasseEleve, &QCheckBox::clicked, this, [this] { CheckBoxClasseEleveClick(); });
  // The columns and the grouping by room are read from the planning display at each build, not
  // when the panel opens.
  Construire = [this](TQRVCLReport& report) {
    return FicImpPlanningRencontre::PreparerReport(report, options_, FicImpPlanningRencontre::ColonnesAImprimer(),
                                                   FicAffPlanningRencontre::RegrouperParSalle, true);
  };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpPlanningRencontre::~TFicheImpPlanningRencontre() = default;

void TFicheImpPlanningRencontre::EnregistrerOptions() { Imprimante->EnregistrerOptions(WP::OctetsOptions(options_)); }

void TFicheImpPlanningRencontre::BoxNombreProfesseursParPageChange() {
  // Index 0 stands for one teacher; the constructor does the reverse when it selects the item.
  options_.NombreProfesseursParPage = BoxNombreProfesseursParPage->currentIndex() + 1;
  EnregistrerOptions();
}

void TFicheImpPlanningRencontre::BoxNombreHeuresParPageChange() {
  options_.NombreHeuresParPage = BoxNombreHeuresParPage->currentIndex() + 1;
  EnregistrerOptions();
}

void TFicheImpPlanningRencontre::CheckBoxDesiderataClick() {
  options_.Desiderata = CheckBoxDesiderata->isChecked();
  EnregistrerOptions();
}

void TFicheImpPlanningRencontre::CheckBoxClasseEleveClick() {
  options_.ClasseEleve = CheckBoxClasseEleve->isChecked();
  EnregistrerOptions();
}

namespace FicImpPlanningRencontre {

// The count looks back over the neighbouring columns, so it needs the whole list and the display's
// order: rooms A, A, B give 0, 1, 0.
std::vector<WinImpPlanningRencontre::TColonnePlanning> ColonnesAImprimer() {
  const std::vector<TColonneProfesseurRencontre> colonnes = FicAffPlanningRencontre::ColonnesPlanning();
  std::vector<WinImpPlanningRencontre::TColonnePlanning> v;
  v.reserve(colonnes.size());
  for (std::size_t i = 0; i < colonnes.size(); ++i)
    v.push_back({colonnes[i].Professeur, FicAffPlanningRencontre::CompterMemeSalle(colonnes, i)});
  return v;
}

int PreparerReport(TQRVCLReport& report, const WinImpPlanningRencontre::TOptions& options,
                   const std::vector<WinImpPlanningRencontre::TColonnePlanning>& colonnes, bool parSalle,
                   bool patienter) {
  namespace I = ImpressionPlanningRencontre;
  // Shared because the report draws after this function has returned: each callback holds its own
  // pointer, and the drawing data goes with the last of them.
  auto impression = std::make_shared<I::TImpression>();
  I::TImpression& imp = *impression;
  imp.Options = options;
  // Options come from a saved record, so they are brought into range before serving as column
  // count and divisor.
  imp.N = std::clamp(options.NombreProfesseursParPage, 1, 10);
  imp.H = std::clamp(options.NombreHeuresParPage, 1, 3);
  imp.ParSalle = parSalle;
  imp.Portrait = report.Portrait;
  imp.Session = WinSessionRencontre::SessionRencontreCourante();
  // Without a session the record is zeroed, its duration too, and the parts then show no minutes.
  if (!WinSessionRencontre::Unite().CopierArticle(imp.Session, &imp.Donnees)) imp.Donnees = {};
  imp.Configuration = WinPlanningRencontres::ConfigurationPlanningRencontres();
  // A black-and-white run is made in colour with this print's greys.
  const bool noirEtBlanc = !report.Couleur;
  // The choice of colours must be noted before this line, or the greys would never be used.
  report.Couleur = true;
  imp.Couleurs = WinImpPlanningRencontre::CouleursVoeux(noirEtBlanc);
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.0;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lignes.Lire(static_cast<int>(ligne)); };
  // The columns are cleared first, so that defining them again does not add to the old ones. The
  // time column is number 1 and the teachers follow from 2; each callback captures its own number
  // by value.
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    bande.AjouterColonne(0, 255, WinImpPlanningRencontre::LargeurColonneHeures,
                         [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                      const QRectF& rect) {
                           I::DessinerColonneHeures(b, static_cast<int>(ligne), etat, rect, *impression);
                         });
    const double largeur = WinImpPlanningRencontre::LargeurColonneProfesseur(r.LargeurImprimable, impression->N);
    for (int a = 2; a <= impression->N + 1; ++a)
      bande.AjouterColonne(0, 255, largeur,
                           [impression, a](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                           const QRectF& rect) {
                             I::DessinerColonneProfesseur(b, static_cast<int>(ligne), etat, rect, *impression, a);
                           });
  };
  // The lines a page holds are known only after this call, and the list of lines is created with
  // that number, so the settings above come first and the filling last.
  report.CalculerLignesParPage();
  imp.L = static_cast<int>(report.LignesParPage);
  imp.Lignes.Lignes = TLignesPlanningRencontre(imp.L);
  // The minimum depends on the legend, which takes lines from the grid. On refusal the user is
  // told and no line is built.
  if (imp.L < WinImpPlanningRencontre::LignesMinimales(options.Desiderata)) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Captures by reference, which requires it to finish before this function returns; the count of
  // lines is also read right after it.
  const auto remplir = [&] {
    WinImpPlanningRencontre::RemplirLignes(imp.Lignes.Lignes, colonnes, options, parSalle, imp.Session);
  };
  if (patienter)
    Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), remplir);
  else
    remplir();
  return static_cast<int>(imp.Lignes.Lignes.Nombre());
}

// The factory ignores the argument it receives: the form takes its session and columns from the
// current display.
void Initialiser() {
  WinImpPlanningRencontre::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpPlanningRencontre>(
          "TFicheImpPlanningRencontre", [](TFicheImpPlanningRencontre& f) { f.ExecuterEtLancer(); },
          [](const std::any&) { return std::make_unique<TFicheImpPlanningRencontre>(); }),
      "RENC", "RENC", "PLANNING");
}

}  // namespace FicImpPlanningRencontre
}  // namespace zem
