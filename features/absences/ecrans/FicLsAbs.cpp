/*
 * Lists the absences of the selected teachers over a chosen period, with group rows that open on
 * their details and a one-row list of totals below. WinListeAbsences holds the lines, their
 * visible order and the totals; the cells look them up at each draw, and the form keeps no copy. A
 * change of period or dates goes through Calculer, while a sort or a click on a group reorders the
 * existing lines and goes straight to RafraichirListes. Both lists have columns named "1" to "8",
 * whose widths must agree for the totals to stand under their columns.
 */
#include "features/absences/ecrans/FicLsAbs.h"

#include "features/absences/WinAffAbsence.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace L = WinListeAbsences;
using Traduction::Traduire;

const Traduction::TTexte TextesListeAbsences[] = {
    {"FicLsAbsTitre", "Liste des absences"},
    {"FicLsAbsAbsNom", "Professeur"},
    {"FicLsAbsAbsDate", "Dates"},
    {"FicLsAbsAbsMotif", "Motif"},
    {"FicLsAbsAbsStatut", "St."},
    {"FicLsAbsAbsHeureP", "H."},
    {"FicLsAbsAbsHeureR", "H. remp."},
    {"FicLsAbsAbsRemplace", "Remplaçant"},
    {"FicLsAbsHintNomProfesseur", "Le professeur absent"},
    {"FicLsAbsHintDateAbsence", "Les dates de l'absence"},
    {"FicLsAbsHintMotifAbsence", "Le motif de l'absence"},
    {"FicLsAbsHintStatutMotifAbsence", "Le statut du motif : administratif ou personnel"},
    {"FicLsAbsHintCoursNonAssuresA", "Les heures de cours couvertes, motif administratif"},
    {"FicLsAbsHintCoursNonAssuresP", "Les heures de cours couvertes, motif personnel"},
    {"FicLsAbsHintHeuresRemplacement", "Les heures qui ont reçu une décision"},
    {"FicLsAbsHintNomRemplacant", "Le remplacement"},
    {"FicLsAbsTotauxPartiels", "Totaux partiels"},
    {"FicLsAbsPatientez", "Calcul de la liste des absences..."},
    {"FicLsAbsPeriode", "Période :"},
    {"FicLsAbsLabelDu", "du"},
    {"FicLsAbsLabelAu", "au"},
    {"LettreBitmapAdministratif", "A"},
    {"LettreBitmapPersonnel", "P"},
    {"WinConstProfesseursMin", "professeurs"},
};

// Rows that are not details, detail rows, and the background of the totals row.
constexpr TColor CouleurLigne = 0xE8E8E8, CouleurDetail = 0xF8F4F0, CouleurTotaux = 0x7F6A5A;

const TLigneListeAbsences* LigneVisible(int ligne) {
  static std::vector<std::size_t> ordre;
  ordre = L::Ordre();
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= ordre.size()) return nullptr;
  return &L::Lignes()[ordre[static_cast<std::size_t>(ligne)]];
}

std::uint8_t Statut(std::uint32_t motif) {
  // AllerA moves the cursor of a table shared with other code; the guard puts it back on return.
  // An unknown reason gives 0, which the status column shows as administrative.
  TGardePosition garde(WinMotifAbsence::Unite());
  return WinMotifAbsence::Unite().AllerA(motif) ? WinMotifAbsence::Unite().Tampon()->StatutMotif
                                                : 0;
}

// Copies the selection of list kind 2, whose numbers are counted from 1. With nothing selected the
// result is empty, and the calculation is still run on it.
std::vector<std::uint32_t> ProfesseursSelectionnes() {
  std::vector<std::uint32_t> profs;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) profs.push_back(s.Valeur(i));
  return profs;
}

}  // namespace

namespace FicLsAbs {

void Initialiser() {
  Traduction::AjouterTextes(TextesListeAbsences);
  WinArborescenceZEM::EnregistrerFiche("ABS", "PROF", "LISTE",
                                       {"TFicheListeAbsences", [] { return new TFicheListeAbsences; }});
  // Lets other code have the dates adjusted without knowing the form. The call is ignored unless
  // the display is entered and the form exists; Entrer adjusts the dates anyway.
  WinAffAbsence::Services.AjusterDatesListeAbsences = [] {
    if (AffichageEntre && Instance) Instance->AjusterDates();
  };
}

// Several columns share a row of widths: 1 and 8 use the first, 5 to 7 the last. At size 3, column
// 8 is therefore 90 wide and column 6 is 48. A column or size out of range gives 0.
int LargeurColonne(int colonne, int taille) {
  // By display size 1 to 7: the teacher and substitute, the dates, the
  // reason, the status, then each column of hours.
  static const int largeurs[5][7] = {{70, 80, 90, 105, 184, 184, 215},
                                     {80, 80, 180, 215, 215, 215, 215},
                                     {80, 80, 180, 195, 195, 195, 195},
                                     {25, 30, 30, 30, 30, 30, 30},
                                     {43, 48, 48, 48, 48, 48, 48}};
  if (taille < 1 || taille > 7 || colonne < 1 || colonne > 8) return 0;
  static const int lignes[8] = {0, 1, 2, 3, 4, 4, 4, 0};
  return largeurs[lignes[colonne - 1]][taille - 1];
}

void Finaliser() {
  // Deleting a null Instance is harmless, so this may run even if the display was never opened.
  delete Instance;
  Instance = nullptr;
  AffichageEntre = false;
}

}  // namespace FicLsAbs

// Stacks the title, the period bar, the absences and the totals. The columns are defined at the
// end because DefinirColonnes works on both lists.
TFicheListeAbsences::TFicheListeAbsences(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicLsAbs::Instance);
  setObjectName(QStringLiteral("FicheListeAbsences"));
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("PanelListeAbsences"));
  DefinirPanneauPrincipal(fond);
  auto* colonne = new QVBoxLayout(fond);
  colonne->setContentsMargins(2, 3, 2, 2);
  colonne->setSpacing(3);
  PanelTitreListeAbsences = new TXeSkinPanelTitre(fond);
  PanelTitreListeAbsences->setObjectName(QStringLiteral("PanelTitreListeAbsences"));
  PanelTitreListeAbsences->SetTypeTitre(TT_Principal);
  PanelTitreListeAbsences->setFixedHeight(23);
  colonne->addWidget(PanelTitreListeAbsences);
  PanelCombo = FicPeriodeAbsence::Creer(
      fond, "FicLsAbsPeriode", "FicLsAbsLabelDu", "FicLsAbsLabelAu", [this] { ComboPeriodeChange(); },
      [this] { ChangerDateDebut(); }, [this] { ChangerDateFin(); });
  PanelCombo.PanelDates->setObjectName(QStringLiteral("PanelCombo"));
  colonne->addWidget(PanelCombo.PanelDates);
  ListeServicesAbsences = new TXeSkinListe(fond);
  ListeServicesAbsences->setObjectName(QStringLiteral("ListeServicesAbsences"));
  ListeServicesAbsences->SetDefaultRowHeight(19);
  colonne->addWidget(ListeServicesAbsences, 1, Qt::AlignLeft);
  ListeTotauxAbsences = new TXeSkinListe(fond);
  ListeTotauxAbsences->setObjectName(QStringLiteral("ListeTotauxAbsences"));
  ListeTotauxAbsences->SetDefaultRowHeight(19);
  // Room for the single row of 19 that this list ever holds.
  ListeTotauxAbsences->setFixedHeight(24);
  colonne->addWidget(ListeTotauxAbsences, 0, Qt::AlignLeft);
  DefinirColonnes();
}

TFicheListeAbsences::~TFicheListeAbsences() {
  // Cleared only if it still points here, so that the end of an old form does not erase a newer
  // one.
  if (FicLsAbs::Instance == this) FicLsAbs::Instance = nullptr;
}

std::string TFicheListeAbsences::TitreAffichage() const { return Traduire("FicLsAbsTitre"); }

std::int32_t TFicheListeAbsences::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  static const std::int32_t largeurs[10] = {0, 345, 465, 685, 805, 880, 1000, 1150, 0, 0};
  // The size index counts from 0 and the table from 1: index 2 reads 685. If the list needs 700,
  // the result is 704, the 4 being the panel's two side margins. A table value of 0 is returned as
  // it is, whatever the list needs.
  const int s = static_cast<int>(taille.IndiceTaille) + 1;
  const std::int32_t table = s >= 1 && s <= 9 ? largeurs[s] : 0;
  // A column widened to show its title whole takes its room from the list
  // beside rather than hiding the last column behind a scroll bar.
  return table == 0 ? 0 : std::max(table, ListeServicesAbsences->LargeurNecessaire() + 4);
}

void TFicheListeAbsences::DefinirEmplacement(const TypeTailleAffichage& taille,
                                             const TRectAffichage& rect) {
  // The base class goes first, because the widths below are worked out from the size and the panel
  // it has just set.
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  AppliquerTailles();
}

void TFicheListeAbsences::AppliquerTailles() {
  const int t = static_cast<int>(Taille().IndiceTaille) + 1;
  // The same widths go to both lists, by column name, so that the totals stay aligned with the
  // columns above.
  for (TXeSkinListe* l : {ListeServicesAbsences, ListeTotauxAbsences})
    for (int k = 1; k <= 8; ++k)
      l->SetLargeurColonneParNom(std::to_string(k), FicLsAbs::LargeurColonne(k, t));
  DisposerListes();
}

void TFicheListeAbsences::DisposerListes() {
  QWidget* fond = ListeServicesAbsences->parentWidget();
  // Takes off the left and right layout margins of 2 each: a panel of 500 leaves 496, so a list
  // needing 600 is cut to 496 and one needing 450 keeps 450. Both lists get the width computed for
  // the first.
  const int disponible = std::max(0, fond->width() - 4);
  const int largeur = std::min(ListeServicesAbsences->LargeurNecessaire(), disponible);
  ListeServicesAbsences->setFixedWidth(largeur);
  ListeTotauxAbsences->setFixedWidth(largeur);
}

// Describes the columns of both lists. The small functions at the start return drawing callbacks,
// which capture by value because they are called long after this method has ended. The widths
// given here are starting values that AppliquerTailles replaces.
void TFicheListeAbsences::DefinirColonnes() {
  using Texte = std::string (*)(const TLigneListeAbsences&);
  auto titre = [](const char* cle) {
    return [cle](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0) return;
      liste.Canvas().Police.setBold(true);
      liste.Canvas().EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_CENTER);
    };
  };
  // Texte is a plain function pointer, so the lambdas passed to it must capture nothing. What they
  // need has to come from the line they receive.
  auto cellule = [](Texte texte, std::uint32_t format) {
    return [texte, format](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                           const QRect& r) {
      const TLigneListeAbsences* l = LigneVisible(ligne - liste.FixedRows());
      if (!l) return;
      TCanevas& c = liste.Canvas();
      c.CouleurPinceau = l->EstDetail ? CouleurDetail : CouleurLigne;
      c.PinceauVide = false;
      c.CouleurPolice = clBlack;
      c.Police.setBold(!l->EstDetail);
      c.EcrireTexteCellule(r, 2, 2, texte(*l), format);
    };
  };
  // Enter on a group row opens or closes it; so does a click (below): the
  // list's double click, whose first press already did, adds nothing.
  auto basculer = [this](TZemCustomList& liste, int, int ligne, bool& continuer,
                         TypeToucheDeValidation&) {
    // Set before the mouse test, so that the list stops there whether or not the group is toggled.
    continuer = false;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    BasculerGroupe(ligne - liste.FixedRows());
  };
  TXeSkinListe& l = *ListeServicesAbsences;
  l.SupprimerColonnes();
  // The name "1" is more than a label: it is the key for the widths and the value handed to
  // L::Trier, so renaming a column means changing those too.
  l.AjouterColonne("1", 110, titre("FicLsAbsAbsNom"), nullptr,
                   cellule([](const TLigneListeAbsences& x) { return x.LibelleProfesseur; }, DT_LEFT),
                   basculer, Traduire("FicLsAbsHintNomProfesseur"));
  l.AjouterColonne("2", 215, titre("FicLsAbsAbsDate"), nullptr, cellule(&L::TexteDates, DT_LEFT),
                   basculer, Traduire("FicLsAbsHintDateAbsence"));
  l.AjouterColonne(
      "3", 150, titre("FicLsAbsAbsMotif"), nullptr,
      [](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        const TLigneListeAbsences* x = LigneVisible(ligne - liste.FixedRows());
        if (!x) return;
        TCanevas& c = liste.Canvas();
        c.PinceauVide = false;
        c.CouleurPinceau = x->EstDetail ? CouleurDetail : CouleurLigne;
        c.RemplirRect(r);
        // In a row 19 high the square is 15 wide and the text area starts 19 further right, clear
        // of it. The minimum of 1 keeps the square valid in a very low row.
        const int cote = std::max(r.height() - 4, 1);
        c.CouleurPinceau = WinMotifAbsence::CouleurMotifAbsence(x->Motif);
        c.RemplirRect(QRect(r.left() + 2, r.top() + 2, cote, cote));
        c.CouleurPolice = clBlack;
        c.Police.setBold(!x->EstDetail);
        // Written without a background, since the row colour and the square are already painted
        // and would be covered.
        c.EcrireTexteCelluleSansFond(r.adjusted(cote + 4, 0, 0, 0), 3, 2,
                                     WinMotifAbsence::LibelleMotifAbsence(x->Motif), DT_LEFT);
      },
      basculer, Traduire("FicLsAbsHintMotifAbsence"));
  l.AjouterColonne("4", 30, titre("FicLsAbsAbsStatut"), nullptr,
                   cellule(
                       [](const TLigneListeAbsences& x) {
                         return Traduire(Statut(x.Motif) == 1 ? "LettreBitmapPersonnel"
                                                              : "LettreBitmapAdministratif");
                       },
                       DT_CENTER),
                   basculer, Traduire("FicLsAbsHintStatutMotifAbsence"));
  // Joins the common heading and the letter of the status, which gives "H. A" and "H. P" with the
  // texts above.
  auto titreHeures = [](const char* lettre) {
    return [lettre](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0) return;
      std::string t = Traduire("FicLsAbsAbsHeureP");
      t += ' ';
      t += Traduire(lettre);
      liste.Canvas().Police.setBold(true);
      liste.Canvas().EcrireTexteCellule(r, 3, 2, t, DT_CENTER);
    };
  };
  l.AjouterColonne("5", 48, titreHeures("LettreBitmapAdministratif"), nullptr,
                   cellule([](const TLigneListeAbsences& x) {
                     return L::TexteHeures(x.PlacesMotifAdministratif);
                   }, DT_RIGHT),
                   basculer, Traduire("FicLsAbsHintCoursNonAssuresA"));
  l.AjouterColonne("6", 48, titreHeures("LettreBitmapPersonnel"), nullptr,
                   cellule([](const TLigneListeAbsences& x) {
                     return L::TexteHeures(x.PlacesMotifPersonnel);
                   }, DT_RIGHT),
                   basculer, Traduire("FicLsAbsHintCoursNonAssuresP"));
  l.AjouterColonne("7", 60, titre("FicLsAbsAbsHeureR"), nullptr,
                   cellule([](const TLigneListeAbsences& x) {
                     return L::TexteHeures(x.PlacesRemplacees);
                   }, DT_RIGHT),
                   basculer, Traduire("FicLsAbsHintHeuresRemplacement"));
  l.AjouterColonne("8", 110, titre("FicLsAbsAbsRemplace"), nullptr,
                   cellule([](const TLigneListeAbsences& x) {
                     // A group row has no substitute of its own to show; it carries the mark
                     // telling whether it is open.
                     if (x.EstGroupe) return std::string(x.Deploye ? "[-]" : "[+]");
                     return L::TexteRemplacement(x);
                   }, DT_LEFT),
                   basculer, Traduire("FicLsAbsHintNomRemplacant"));
  l.SetRowCount(1);
  l.SetFixedRows(1);
  TZemOptions options = l.GetZemOptions();
  options.Inclure(AvecModification);
  l.SetZemOptions(options);
  l.SetNombreTris(1);
  l.SetColonneTri(1, "1");
  l.OnClick = [this](TZemCustomList& liste) {
    // Acts only on a single selected row, so extending a selection toggles nothing. The title row
    // is taken off, and a click on it would give -1, which BasculerGroupe ignores.
    if (liste.NombreLignesSelectionnees() == 1) BasculerGroupe(liste.LigneSelectionnee(1) - 1);
  };
  l.SurTrierColonnes = [this](TXeSkinListe&, int) { ListeServicesAbsencesSurTrierColonnes(); };

  // The totals: one row under the same columns.
  TXeSkinListe& t = *ListeTotauxAbsences;
  t.SupprimerColonnes();
  // Paints the background in every column, but only 3, 5, 6 and 7 carry a text: the caption and
  // the three totals, read from WinListeAbsences at each draw.
  auto total = [](int colonne) {
    return [colonne](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
      TCanevas& c = liste.Canvas();
      c.CouleurPinceau = CouleurTotaux;
      c.PinceauVide = false;
      c.CouleurPolice = clWhite;
      c.Police.setBold(true);
      std::string texte;
      std::uint32_t format = DT_RIGHT;
      switch (colonne) {
        case 3:
          texte = Traduire("FicLsAbsTotauxPartiels");
          format = DT_CENTER;
          break;
        case 5:
          texte = L::TexteTotal(L::TotalMotifAdministratif());
          break;
        case 6:
          texte = L::TexteTotal(L::TotalMotifPersonnel());
          break;
        case 7:
          texte = L::TexteTotal(L::TotalRemplacement());
          break;
        default:
          break;
      }
      c.EcrireTexteCellule(r, 2, 2, texte, format);
    };
  };
  t.SetRowCount(1);
  // No title row, so the one row of the list is the totals row.
  t.SetFixedRows(0);
  // The same starting widths as the columns of the list above, in the same order.
  const int largeurs[8] = {110, 215, 150, 30, 48, 48, 60, 110};
  for (int i = 0; i < 8; ++i)
    t.AjouterColonne(std::to_string(i + 1), largeurs[i], nullptr, nullptr, total(i + 1), nullptr,
                     "");
}

void TFicheListeAbsences::Entrer() {
  // Opens the way for the service registered in Initialiser; Sortir closes it again, and the form
  // itself is kept.
  FicLsAbs::AffichageEntre = true;
  Actualiser(0);
}

void TFicheListeAbsences::Sortir() { FicLsAbs::AffichageEntre = false; }

void TFicheListeAbsences::AjusterDates() { PanelCombo.Ajuster(); }

void TFicheListeAbsences::Actualiser(std::int32_t) {
  // The calculation is given teachers and a sort column but no dates, so the period has to be
  // adjusted before it.
  AjusterDates();
  Calculer();
}

// Recomputes the lines for the selected teachers, then the title and the lists. The current sort
// column is passed along so that a recalculation keeps it, with the teacher column "1" as the
// fallback.
void TFicheListeAbsences::Calculer() {
  const std::vector<std::uint32_t> profs = ProfesseursSelectionnes();
  const std::string colonne = ListeServicesAbsences->GetColonneTri(1);
  // The function captures local variables by reference, and the lines are displayed right after,
  // so the work must be finished when this call returns.
  Patience::ExecuterEnPatientant(Traduire("FicLsAbsPatientez"), [&] {
    L::CalculerAbsencesProfesseurs(profs, colonne.empty() ? "1" : colonne);
  });
  std::string nom;
  // The title names the teacher, or counts them when there are several.
  if (!profs.empty()) nom = WinProfesseur::LibelleProfesseur(profs[0], 2);
  PanelTitreListeAbsences->SetCaption(TitreAvecRessource(
      nom, static_cast<std::int32_t>(profs.size()), Traduire("WinConstProfesseursMin")));
  RafraichirListes();
}

void TFicheListeAbsences::ComboPeriodeChange() {
  // The lines are computed again only when the period bar reports a change, which spares the wait
  // otherwise; the two date handlers below follow the same rule.
  if (PanelCombo.ChangerPeriode()) Calculer();
}

void TFicheListeAbsences::ChangerDateDebut() {
  if (PanelCombo.ChangerDebut()) Calculer();
}

void TFicheListeAbsences::ChangerDateFin() {
  if (PanelCombo.ChangerFin()) Calculer();
}

void TFicheListeAbsences::RafraichirListes() {
  // The count covers visible lines only, so it changes when a group opens or closes, not just
  // after a calculation.
  ListeServicesAbsences->InitialiserLignes(static_cast<int>(L::NombreLignesVisibles()), 2, 0);
  ListeTotauxAbsences->InitialiserLignes(1, 2, 0);
  ListeServicesAbsences->update();
  ListeTotauxAbsences->update();
  // Comes last, because the width the list needs is measured again once its rows are set.
  DisposerListes();
}

void TFicheListeAbsences::ListeServicesAbsencesSurTrierColonnes() {
  // The substitute's column does not sort: the cursor goes back.
  if (!L::Trier(ListeServicesAbsences->GetColonneTri(1)))
    ListeServicesAbsences->SetColonneTri(1, L::ColonneTri());
  RafraichirListes();
}

void TFicheListeAbsences::BasculerGroupe(int ligne) {
  // Tested before the conversion: as an unsigned value, -1 would become a huge row number.
  if (ligne < 0) return;
  // The lists are redrawn only if a group really changed state; on any other row the call returns
  // false and nothing moves.
  if (L::BasculerGroupe(static_cast<std::size_t>(ligne))) RafraichirListes();
}

}  // namespace zem
