/*
 * Builds the settings panel of the absence statistics print and paints its table in the ticked
 * columns. The constructor restores the nine check boxes from the saved options, then gives the
 * base class two hooks: Construire, which calls PreparerLignes, and AvantFermeture, which saves
 * the ticks. PreparerLignes copies the ticks and a tint, measures the page, fills the rows and
 * leaves callbacks in the report. While the report is painted, OnLire moves the current row and
 * DessinerCellule draws one cell of it. The callbacks hold the rows and the drawing settings by
 * shared pointer, so both outlive PreparerLignes.
 */
#include "print/meetings-absences/FicImpAbsenceStatistique.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include <memory>

#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "print/framework/ParametresImpression.h"
#include "print/meetings-absences/CellulesAbsences.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionAbsenceStatistique {

namespace K = ::zem::WinImpAbsenceStatistique;
using TImpression = TImpressionLignes<TLigneImpAbsenceStatistique>;

constexpr Qt::Alignment Format0 = Qt::AlignLeft | Qt::AlignTop, Format1 = Qt::AlignHCenter | Qt::AlignTop,
                        Format4 = Qt::AlignLeft | Qt::AlignVCenter, Format5 = Qt::AlignCenter,
                        Format6 = Qt::AlignRight | Qt::AlignVCenter;
const QColor Argent(0xC0, 0xC0, 0xC0);

// Copied once when the rows are prepared, so a box ticked afterwards does not change the columns
// of a report already built.
struct TDessin {
  K::TColonnes Colonnes;
  QColor Couleur2;
};

// Paints what the current row shows from `colonne`, which is an index in the full set of columns
// and not a rank among the printed ones. Titles and sections are plain text without a frame; the
// other rows are bordered cells.
void DessinerCellule(TQRVCLBande& b, std::size_t colonne, const TEtatLigne& etat, std::uint32_t ligne,
                     const QRectF& r, const TImpression& imp, const TDessin& d) {
  const TLigneImpAbsenceStatistique* l = imp.Courante;
  if (!etat.LigneLue || !l) return;
  // The kind of row and the ticked columns decide how far a cell stretches; without an extent this
  // column draws nothing.
  const std::optional<K::TEtendue> e = K::Etendue(d.Colonnes, *l, colonne);
  if (!e) return;
  const int n = static_cast<int>(ligne);
  const QRectF cellule =
      b.RectColonnes(b.RectLignes(r, n, n + e->LignesEnPlus), e->PremiereColonne, e->DerniereColonne);
  switch (l->GenreLigne) {
    case K::Ligne_Titre:
      b.DefinirPolice(Qt::black, true, 2);
      b.EcrireTexte(cellule, Format1, l->Textes[0], false);
      // The title's larger font setting is undone at once, so that it does not carry over to what
      // is drawn next.
      b.DefinirPolice(Qt::black, false, 0);
      return;
    case K::Ligne_Section:
      b.DefinirPolice(Qt::black, true);
      b.EcrireTexte(cellule, Format0, l->Textes[0], false);
      return;
    default:
      break;
  }
  const bool entetes = l->GenreLigne == K::Ligne_EntetesPeriode || l->GenreLigne == K::Ligne_EntetesJours;
  if (colonne == K::ColonneJour) {
    if (l->GenreLigne == K::Ligne_Jour) {
      // A day row puts two texts in this one cell, one at each side. The fill comes first, since
      // it would cover them, and the borders last.
      b.RemplirFond(cellule, l->JourSansAbsence ? d.Couleur2 : QColor(Qt::white));
      b.DefinirPolice(Qt::black, false);
      b.EcrireTexte(cellule, Format4, l->Textes[0], false);
      b.EcrireTexte(cellule, Format6, l->Textes[1], false);
      b.TracerBordures(cellule, Cotes::Tous);
    } else {
      b.DessinerCellule(cellule, entetes ? Argent : QColor(Qt::white), Qt::black, true, false, Format5,
                        l->Textes[0]);
    }
    return;
  }
  // The day column owns Textes[0] and Textes[1], so the others are shifted by one: column 1 reads
  // Textes[2] and column 8 reads Textes[9].
  const std::string& texte = l->Textes[colonne + 1];
  if (entetes) return b.DessinerCellule(cellule, Argent, Qt::black, true, false, Format5, texte);
  if (l->GenreLigne == K::Ligne_TotauxPeriode)
    return b.DessinerCellule(cellule, Qt::white, Qt::black, true, false, Format6, texte);
  // A day without absence is tinted across the row; column 1 keeps the right alignment of a figure
  // and the later columns are aligned left.
  if (l->JourSansAbsence) {
    const Qt::Alignment format = colonne == 1 ? Format6 : Format4;
    return b.DessinerCellule(cellule, d.Couleur2, Qt::black, false, false, format, texte);
  }
  // On an ordinary day only the three rate columns take the tint, with the same emphasis flag as
  // headings and totals.
  const bool taux = colonne == K::ColonneTaux || colonne == K::ColonneTauxPercu || colonne == K::ColonneTauxReel;
  b.DessinerCellule(cellule, taux ? d.Couleur2 : QColor(Qt::white), Qt::black, taux, false, Format6, texte);
}

}  // namespace ImpressionAbsenceStatistique

namespace FicImpAbsenceStatistique {

void Initialiser() {
  WinImpAbsenceStatistique::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpAbsenceStatistique>(
          "TFicheImpAbsenceStatistique", [](TFicheImpAbsenceStatistique& f) { f.ExecuterEtLancer(); }),
      "ABS", "STAT", "LISTE");
}

}  // namespace FicImpAbsenceStatistique

TFicheImpAbsenceStatistique::TFicheImpAbsenceStatistique(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace K = WinImpAbsenceStatistique;
  using Traduction::Traduire;
  // Assigned before Regler, which receives the print number, so that the defaults are ready when
  // the settings of that number load.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(false);
    Imprimante->SetA_TitrePage(std::string());
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpAbsenceStatistique", "FicImpAbsenceStatistitqueTitreFenetre", 553, 435, K::NumeroImpression,
         false);
  Imprimante->SetA_Titre(Traduire("FicImpAbsenceStatistiqueTauxDAbsenteisme"));
  Imprimante->SetTailleFontMin(5);
  Imprimante->SetTailleFontMax(20);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const K::TColonnes defauts = K::ColonnesParDefaut();
  // The fallback is a vector of ones, one for each column, so a print without saved options starts
  // with everything ticked.
  const std::vector<std::uint8_t> o = Imprimante->LireOptions(std::vector<std::uint8_t>(defauts.size(), 1));
  GroupBoxRubrique = new QGroupBox(this);
  GroupBoxRubrique->setObjectName(QStringLiteral("GroupBoxRubrique"));
  GroupBoxRubrique->setTitle(VersQString(" " + Traduire("FicImpAbsenceStatistiqueRubriquesAImprimer") + " "));
  auto* grille = new QGridLayout(GroupBoxRubrique);
  static const char* const Noms[K::NombreColonnes] = {"ColonneJour",  "ColonneCoursPrevus", "ColonneNonAssures",
                                                      "ColonneTaux",  "ColonneRemplaces",   "ColonneRempl",
                                                      "ColonnePercu", "ColonneHeures",      "ColonneReel"};
  for (std::size_t c = 0; c < K::NombreColonnes; ++c) {
    auto* boite = new QCheckBox(GroupBoxRubrique);
    boite->setObjectName(VersQString(Noms[c]));
    boite->setText(VersQString(Traduire(K::Titres[c])));
    // A saved list shorter than the columns leaves the remaining ones ticked: with 7 values,
    // columns 7 and 8 start ticked.
    boite->setChecked(c < o.size() ? o[c] != 0 : true);
    // Three boxes a row: column 5 goes to row 1, place 2, both counted from 0.
    grille->addWidget(boite, static_cast<int>(c / 3), static_cast<int>(c % 3));
    // The clicked signal comes from the user and not from setChecked, so restoring the boxes saves
    // nothing.
    connect(boite, &QCheckBox::clicked, this, [this] { EnregistrerOptions(); });
    Colonnes[c] = boite;
  }
  Imprimante->AjouterGroupeOptions(GroupBoxRubrique);
  // Saving is let through only from here, once every entry of Colonnes points to a box.
  chargement_ = false;
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpAbsenceStatistique::~TFicheImpAbsenceStatistique() = default;

WinImpAbsenceStatistique::TColonnes TFicheImpAbsenceStatistique::ColonnesCochees() const {
  WinImpAbsenceStatistique::TColonnes c{};
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = Colonnes[i]->isChecked();
  return c;
}

// The byte at place i belongs to column i, as the constructor reads it back; changing the column
// order would change the meaning of options already saved.
void TFicheImpAbsenceStatistique::EnregistrerOptions() {
  if (chargement_) return;
  std::vector<std::uint8_t> o;
  for (bool b : ColonnesCochees()) o.push_back(b ? 1 : 0);
  Imprimante->EnregistrerOptions(o);
}

int TFicheImpAbsenceStatistique::PreparerLignes(TQRVCLReport& report) {
  namespace I = ImpressionAbsenceStatistique;
  auto impression = std::make_shared<I::TImpression>();
  auto dessin = std::make_shared<I::TDessin>();
  dessin->Colonnes = ColonnesCochees();
  dessin->Couleur2 = VersQColor(CellulesAbsences::JeuImpression().Couleurs[2]);
  // Both are set before the measure below, so that it can take them into account.
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = 1;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // The columns on every call, also while the page is measured.
  report.OnDefinirColonne = [impression, dessin](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const std::vector<std::size_t> colonnes = WinImpAbsenceStatistique::ColonnesImprimees(dessin->Colonnes);
    const std::vector<double> largeurs = WinImpAbsenceStatistique::Largeurs(dessin->Colonnes, r.LargeurImprimable);
    // The two lists run in parallel, but each cell receives the column's own index: if the printed
    // columns are 0, 2 and 5, the second has i at 1 and passes 2, which DessinerCellule needs to
    // find its text.
    for (std::size_t i = 0; i < colonnes.size(); ++i)
      bande.AjouterColonneMethode(
          0, 255, largeurs[i],
          [impression, dessin](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                               const QRectF& rect, std::intptr_t colonne) {
            I::DessinerCellule(b, static_cast<std::size_t>(colonne), etat, ligne, rect, *impression, *dessin);
          },
          static_cast<std::intptr_t>(colonnes[i]));
  };
  // Measured now: the report holds no measure yet to measure again.
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < 1) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // The row store needs the page size, hence its creation after the measure. OnLire shares the
  // same object and reads the new rows.
  impression->Lignes = TLignesImpAbsenceStatistique(parPage);
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"),
                                 [&] { WinImpAbsenceStatistique::Remplir(impression->Lignes); });
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
