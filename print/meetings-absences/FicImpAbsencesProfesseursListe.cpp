/*
 * Prints the teachers' absences in either of two column layouts, the list's or the grid's, through
 * one form that is told at construction which to use. The constructor restores the saved options
 * and joins the panel's clicks to handlers that keep the two detail options exclusive. At print
 * time PreparerLignes fills a row store from the screen's data or from a fresh calculation, then
 * gives the report callbacks that read a row, declare the columns and draw the cells. The
 * callbacks share that store: Lire sets its current row, and DessinerCellule then draws from it.
 */
#include "print/meetings-absences/FicImpAbsencesProfesseursListe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <any>
#include <memory>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinAffGrAbs.h"
#include "features/absences/ecrans/FicGrAbs.h"
#include "features/absences/ecrans/FicLsAbs.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/CellulesAbsences.h"
#include "print/meetings-absences/WinImpAbsencesProfesseursListe.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionAbsencesProfesseursListe {

namespace W = ::zem::WinImpAbsencesProfesseursListe;
using Traduction::Traduire;
using TImpression = TImpressionLignes<TLigneImpAbsencesProfesseurs>;

// The columns of each layout, in printing order: their style slot and, for
// the hours of the list, which hours.
struct TColonne {
  // Index of the column's style: it picks the row's Fonds and Gras entries here and, in
  // PreparerLignes, the entry of the width table.
  std::uint8_t Slot;
  // 1 takes HeuresAbsence, 2 HeuresStatut1 and any other value HeuresRemplacees; it is read only
  // for the hours slot, so the other columns leave it at 0.
  int Heures = 0;
};
// Positions matter here, not just the order: DessinerCellule merges columns 3 and 4 for the colour
// and the reason, and 1 to 5 for the label of the totals. Both layouts must keep that pair there
// and their first hours column sixth.
const std::vector<TColonne> ColonnesListe = {
    {W::SlotProfesseur}, {W::SlotPeriode}, {W::SlotCouleur}, {W::SlotMotif}, {W::SlotStatut},
    {W::SlotHeures, 1},  {W::SlotHeures, 2}, {W::SlotHeures, 3}, {W::SlotRemplacement}};
const std::vector<TColonne> ColonnesGrille = {
    {W::SlotProfesseur}, {W::SlotStatut}, {W::SlotCouleur}, {W::SlotMotif}, {W::SlotPeriode},
    {W::SlotHeures, 1},  {W::SlotRemplacement}, {W::SlotMatiere}};
const std::vector<TColonne>& Colonnes(bool liste) { return liste ? ColonnesListe : ColonnesGrille; }

constexpr Qt::Alignment HautGauche = Qt::AlignLeft | Qt::AlignTop,
                        Gauche = Qt::AlignLeft | Qt::AlignVCenter, Centre = Qt::AlignCenter,
                        Droite = Qt::AlignRight | Qt::AlignVCenter;

// Paints the fill first, then the text, then the borders, so that the fill covers neither. The
// font is black, so white text needs another route, as the totals of the list's hours do.
void Cellule(TQRVCLBande& b, const TLigneImpAbsencesProfesseurs& l, const QRectF& r,
             const std::string& texte, std::uint8_t slot, Qt::Alignment format, bool bordures,
             int cotes = Cotes::Tous) {
  b.DefinirPolice(Qt::black, l.Gras[slot], -1);
  b.RemplirFond(r, VersQColor(l.Fonds[slot]));
  b.EcrireTexte(r, format, texte);
  if (bordures) b.TracerBordures(r, cotes);
}

// A cell of column n (from 1) of a layout for the current row.
void DessinerCellule(TQRVCLBande& b, bool liste, int colonne, std::uint32_t ligne,
                     const TEtatLigne& etat, const QRectF& r, const TImpression& imp) {
  TQRVCLReport& report = b.Report();
  const bool couleur = !!report.Couleur;
  // The period above each page of the list, across every column.
  if (liste && colonne == 1 && etat.EstLigneFixe && ligne == 0) {
    // The period goes up a whole row height when the page header and the date or page number are
    // both printed or both absent; with just one of them it goes up by 70%, cut to a whole number:
    // a height of 25 gives 17.
    const bool datee = report.ImprimeDate || report.ImprimeNumeroPage;
    const double monte = report.ImprimeEnteteDePage == datee
                             ? r.height()
                             : static_cast<double>(static_cast<std::int64_t>(0.7 * r.height()));
    const QRectF p = b.RectColonnes(r, 1, b.RecupereNombreColonnes()).translated(0, -monte);
    b.DefinirPolice(Qt::black, true);
    b.EcrireTexte(p, Centre, CellulesAbsences::TextePeriode());
    return;
  }
  const TLigneImpAbsencesProfesseurs* l = imp.Courante;
  // A row not read, or no current row, draws nothing; an empty row gets neither fill nor borders,
  // so it shows as a gap.
  if (!etat.LigneLue || !l || l->GenreLigne == W::Ligne_Vide) return;
  const bool entete = l->GenreLigne == W::Ligne_Entete, totaux = l->GenreLigne == W::Ligne_Totaux;
  const TColonne& c = Colonnes(liste)[static_cast<std::size_t>(colonne - 1)];
  const std::uint8_t slot = c.Slot;
  switch (slot) {
    // On a later row of a teacher's run the name's cell is drawn again from the run's first row
    // down: row 7 with rank 3 covers rows 5 to 7, so each redraw replaces the shorter one above
    // it. The first row of a run draws a plain cell.
    case W::SlotProfesseur:
    case W::SlotRemplacement:
    case W::SlotMatiere: {
      const std::string& texte = slot == W::SlotProfesseur     ? l->Professeur
                                 : slot == W::SlotRemplacement ? l->Remplacement
                                                               : l->Matiere;
      if (entete) return Cellule(b, *l, r, texte, slot, Centre, true);
      if (totaux) {
        // The label takes the first five columns; the period, colour, reason and status cases
        // return without drawing on a totals row, since anything they painted would cover it.
        if (slot == W::SlotProfesseur)
          return Cellule(b, *l, b.RectColonnes(r, 1, 5), texte, slot, Droite, true, 12);
        return Cellule(b, *l, r, std::string(), slot, Droite, true, slot == W::SlotRemplacement ? 9 : 12);
      }
      // The name once over the teacher's run, at its top.
      if (slot == W::SlotProfesseur && l->RangDansGroupe >= 2)
        return Cellule(b, *l,
                       b.RectLignes(r, static_cast<int>(ligne) - static_cast<int>(l->RangDansGroupe) + 1,
                                    static_cast<int>(ligne)),
                       texte, slot, HautGauche, true);
      return Cellule(b, *l, r, texte, slot, Gauche, true);
    }
    case W::SlotPeriode:
      if (totaux) return;
      return Cellule(b, *l, r, l->Periode, slot, entete ? Centre : Gauche, true);
    case W::SlotMotif:
      if (totaux || !couleur) return;
      // The heading's text is the colour column's, across both.
      if (entete) return b.TracerBordures(r, 14);
      return Cellule(b, *l, r, l->Motif, slot, Gauche, true, 14);
    case W::SlotCouleur: {
      if (totaux) return;
      if (entete) {
        Cellule(b, *l, b.RectColonnes(r, 3, 4), l->Motif, slot, Centre, false);
        return b.TracerBordures(r, 11);
      }
      // In black and white the reason takes both cells.
      if (!couleur) return Cellule(b, *l, b.RectColonnes(r, 3, 4), l->Motif, slot, Gauche, true);
      b.RemplirFond(r, Qt::white);
      if (l->AvecCouleurMotif) {
        const QRectF dedans = r.adjusted(2, 2, -2, -2);
        // A square as high as the cell less 2 on each side: a cell 20 high gives a square of 16,
        // set at the left.
        b.RemplirFond(QRectF(dedans.left(), dedans.top(), dedans.height(), dedans.height()),
                      VersQColor(l->CouleurMotif));
      }
      b.TracerBordures(r, 11);
      return;
    }
    case W::SlotStatut: {
      if (totaux) return;
      if (entete) return Cellule(b, *l, r, l->Statut, slot, Centre, true);
      // The course rows of the grid carry no status.
      if (!liste && !l->AvecCouleurMotif) return b.TracerBordures(r, Cotes::Tous);
      // Only these two exact texts have a picture. Another status, or a print without colour,
      // falls back to the abbreviated text, so a change to these words in the rows would quietly
      // lose the pictures.
      const bool connu = l->Statut == "Administratif" || l->Statut == "Personnel";
      if (!couleur || !connu)
        return Cellule(b, *l, r, W::StatutAbrege(l->Statut), slot, Centre, true);
      b.RemplirFond(r, VersQColor(l->Fonds[slot]));
      report.DessinerImage(b, TQRVCLReport::CarreCentre(r, 1), QColor(),
                           FicGrAbs::ImageStatutMotif(l->Statut == "Personnel").toImage());
      b.TracerBordures(r, Cotes::Tous);
      return;
    }
    default: {
      const std::string& texte = c.Heures == 1   ? l->HeuresAbsence
                                 : c.Heures == 2 ? l->HeuresStatut1
                                                 : l->HeuresRemplacees;
      if (entete) return Cellule(b, *l, r, texte, slot, Centre, true);
      if (!liste) return Cellule(b, *l, r, texte, slot, Droite, true);
      b.DessinerCellule(r, VersQColor(l->Fonds[slot]), totaux ? Qt::white : Qt::black,
                        l->Gras[slot], false, Droite, texte);
      return;
    }
  }
}

}  // namespace ImpressionAbsencesProfesseursListe

namespace FicImpAbsencesProfesseursListe {

void Initialiser() {
  WinImpAbsencesProfesseursListe::Initialiser();
  // One form for both displays: the one it is opened on gives the layout.
  for (const bool liste : {true, false})
    WinImpression::EnregistrerFormulaire(
        WinImpression::ClasseFiche<TFicheImpAbsencesProfesseursListe>(
            "TFicheImpAbsencesProfesseursListe",
            [](TFicheImpAbsencesProfesseursListe& f) { f.ExecuterEtLancer(); },
            [liste](const std::any&) { return std::make_unique<TFicheImpAbsencesProfesseursListe>(liste); }),
        "ABS", "PROF", liste ? "LISTE" : "GRILLE");
}

}  // namespace FicImpAbsencesProfesseursListe

// The order of the steps matters. The hook for the defaults is set before Regler, the options are
// read before the counts are given, and the click handlers are joined only once the boxes have
// their values.
TFicheImpAbsencesProfesseursListe::TFicheImpAbsencesProfesseursListe(bool liste, QWidget* parent)
    : TXeSkinFormImpression(parent), liste_(liste) {
  namespace W = WinImpAbsencesProfesseursListe;
  using Traduction::Traduire;
  // The defaults of a print never set before, applied while the settings load.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicImpAbsencesProfesseursListeAbsences"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpAbsencesProfesseursListe", "FicImpAbsencesProfesseursTitreFenetre", 553, 465,
         W::NumeroImpression, true);
  // Nothing to print with the default and the undesignated teachers alone.
  if (WinProfesseur::NombreDeProfesseurs() <= 2)
    MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The options read before the counts: a choice the counts move is saved
  // by the panel, which would leave a record whose options are blank.
  const bool enregistre = ParametresImpression::Lire(W::NumeroImpression).has_value();
  const std::vector<std::uint8_t> options = Imprimante->LireOptions({0, 1});
  avecDetailDates_ = options[0] != 0;
  // Exclusive: a saved pair that says both keeps the detail.
  identiqueAffichage_ = options[1] != 0 && !avecDetailDates_;
  const TypeInfosListe& profs = WinAffichage::InfosListe(2);
  Imprimante->DefinirNombreSelection(profs.Selection.Nombre, true);
  Imprimante->DefinirNombreExtraction(profs.Extraction.Nombre, true);
  Imprimante->DefinirNombreTout(static_cast<std::uint32_t>(W::ProfesseursDuChoix(0).size()), true);

  GroupBoxContenu = new QGroupBox(this);
  GroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
  GroupBoxContenu->setTitle(VersQString(" " + Traduire("WinImpressionContenu") + " "));
  auto* disposition = new QVBoxLayout(GroupBoxContenu);
  CheckBoxAvecDetailDates = new QCheckBox(GroupBoxContenu);
  CheckBoxAvecDetailDates->setObjectName(QStringLiteral("CheckBoxAvecDetailDates"));
  CheckBoxAvecDetailDates->setText(VersQString(Traduire("FicImpAbsencesProfesseursListeAvecDetailDates")));
  CheckBoxIdentiqueAffichage = new QCheckBox(GroupBoxContenu);
  CheckBoxIdentiqueAffichage->setObjectName(QStringLiteral("CheckBoxIdentiqueAffichage"));
  CheckBoxIdentiqueAffichage->setText(
      VersQString(Traduire("FicImpAbsencesProfesseursListeIdentiqueAffichage")));
  disposition->addWidget(CheckBoxAvecDetailDates);
  disposition->addWidget(CheckBoxIdentiqueAffichage);
  CheckBoxAvecDetailDates->setChecked(avecDetailDates_);
  CheckBoxIdentiqueAffichage->setChecked(identiqueAffichage_);
  // Choice 2 is the one PreparerLignes prints from the rows on display; the other choices
  // calculate their own.
  CheckBoxIdentiqueAffichage->setEnabled(Imprimante->Choix() == 2);
  connect(CheckBoxAvecDetailDates, &QCheckBox::clicked, this, [this] { CheckBoxAvecDetailDatesClick(); });
  connect(CheckBoxIdentiqueAffichage, &QCheckBox::clicked, this,
          [this] { CheckBoxIdentiqueAffichageClick(); });
  Imprimante->OnChkSelectionClick = [this] { ChoixSelectionClick(); };
  Imprimante->OnChkExtractionClick = [this] { ChoixAutreClick(); };
  Imprimante->OnChkToutClick = [this] { ChoixAutreClick(); };
  Imprimante->AjouterGroupeOptions(GroupBoxContenu);
  chargement_ = false;
  // The counts may have made the panel save a record where none existed; the options are then
  // written at once to complete it. Without a new record they are not written until a click or the
  // closing.
  if (!enregistre && ParametresImpression::Lire(W::NumeroImpression)) EnregistrerOptions();
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpAbsencesProfesseursListe::~TFicheImpAbsencesProfesseursListe() = default;

void TFicheImpAbsencesProfesseursListe::EnregistrerOptions() {
  if (chargement_) return;
  // Same order as LireOptions in the constructor: detail first, screen second.
  Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(avecDetailDates_ ? 1 : 0),
                                  static_cast<std::uint8_t>(identiqueAffichage_ ? 1 : 0)});
}

// Turning one option on turns the other off, but both may be off. Qt's setChecked does not emit
// clicked, so the other handler doesn't run and the pair is saved once.
void TFicheImpAbsencesProfesseursListe::CheckBoxAvecDetailDatesClick() {
  avecDetailDates_ = CheckBoxAvecDetailDates->isChecked();
  if (avecDetailDates_ && identiqueAffichage_) {
    identiqueAffichage_ = false;
    CheckBoxIdentiqueAffichage->setChecked(false);
  }
  EnregistrerOptions();
}

void TFicheImpAbsencesProfesseursListe::CheckBoxIdentiqueAffichageClick() {
  identiqueAffichage_ = CheckBoxIdentiqueAffichage->isChecked();
  if (identiqueAffichage_ && avecDetailDates_) {
    avecDetailDates_ = false;
    CheckBoxAvecDetailDates->setChecked(false);
  }
  EnregistrerOptions();
}

// Makes the screen option available again without turning it on, even if ChoixAutreClick cleared
// it before.
void TFicheImpAbsencesProfesseursListe::ChoixSelectionClick() {
  if (avecDetailDates_) CheckBoxIdentiqueAffichage->setChecked(false);
  CheckBoxIdentiqueAffichage->setEnabled(true);
}

void TFicheImpAbsencesProfesseursListe::ChoixAutreClick() {
  // What the screen unfolds says nothing of the teachers it does not show.
  if (identiqueAffichage_) {
    // Cleared before the box is disabled; otherwise the option would stay on with no way for the
    // user to turn it off.
    identiqueAffichage_ = false;
    CheckBoxIdentiqueAffichage->setChecked(false);
    EnregistrerOptions();
  }
  CheckBoxIdentiqueAffichage->setEnabled(false);
}

// Gets the rows in one of three ways: as displayed for the selection, from a local grid, or
// through the list's own shared calculation, which is then run again for the selection.
int TFicheImpAbsencesProfesseursListe::PreparerLignes(TQRVCLReport& report) {
  namespace W = WinImpAbsencesProfesseursListe;
  namespace L = WinListeAbsences;
  namespace I = ImpressionAbsencesProfesseursListe;
  // Shared because the callbacks keep using the rows after this method has returned.
  auto impression = std::make_shared<I::TImpression>();
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // The row count per page is needed before filling, because the row store is built with it; the
  // fixed line and the height factor are therefore set first.
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < W::LignesMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Lignes = TLignesImpAbsencesProfesseurs(parPage);
  W::TOptions options;
  options.AvecDetailDates = avecDetailDates_;
  options.IdentiqueAffichage = identiqueAffichage_;
  options.Couleur = !!report.Couleur;
  options.CouleurTotaux = CellulesAbsences::JeuImpression().Couleurs[6];
  const std::uint8_t choix = Imprimante->Choix();
  // Stays at 14 when no branch fills the rows, for instance when the grid isn't open or the choice
  // has no teacher, so the columns can still be measured.
  std::size_t longueurPeriode = 14;
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    if (choix == 2) {
      if (liste_)
        longueurPeriode = W::RemplirDepuisListe(impression->Lignes, options);
      else if (FicGrAbs::FicheGrilleAbsences)
        longueurPeriode = W::RemplirDepuisGrille(impression->Lignes, options,
                                                 FicGrAbs::FicheGrilleAbsences->Lignes());
      return;
    }
    const std::vector<std::uint32_t> profs = W::ProfesseursDuChoix(choix);
    if (profs.empty()) return;
    if (!liste_) {
      // Rows of their own: the grid on screen keeps its rows and what it unfolds.
      WinAffGrAbs::TLignesAbsences grille;
      grille.Remplir(profs);
      longueurPeriode = W::RemplirDepuisGrille(impression->Lignes, options, grille);
      return;
    }
    // Kept aside so that both calculations use the same sort column; with none set, column "1" is
    // taken.
    const std::string tri = L::ColonneTri();
    // Overwrites the rows the list on screen shares, which is why they are copied into the print
    // first and recalculated for the selection afterwards.
    L::CalculerAbsencesProfesseurs(profs, tri.empty() ? "1" : tri);
    longueurPeriode = W::RemplirDepuisListe(impression->Lignes, options);
    // The list shows its own teachers again.
    std::vector<std::uint32_t> selection;
    const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    for (std::uint32_t i = 1; i <= s.Nombre; ++i) selection.push_back(s.Valeur(i));
    L::CalculerAbsencesProfesseurs(selection, tri.empty() ? "1" : tri);
    if (FicLsAbs::Instance && FicLsAbs::AffichageEntre) FicLsAbs::Instance->RafraichirListes();
  });
  const bool liste = liste_;
  report.OnDefinirColonne = [impression, longueurPeriode, liste](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    if (r.PageEnCreation == 0) return;
    // One width per slot, not per column: the list has nine columns, but its three hours columns
    // share a slot and so a width.
    const std::array<std::int32_t, 8> w = W::LargeursColonnes(
        liste, longueurPeriode, r.LargeurChiffre, r.LargeurCaractere, r.LargeurImprimable);
    int colonne = 0;
    for (const I::TColonne& c : I::Colonnes(liste)) {
      // The replacement and the subject are as wide as the teacher.
      const std::uint8_t s = c.Slot == W::SlotRemplacement || c.Slot == W::SlotMatiere
                                 ? W::SlotProfesseur
                                 : c.Slot;
      // The last argument comes back to the drawing callback as donnee; it starts at 1, and
      // DessinerCellule takes 1 off to index the column table.
      bande.AjouterColonneMethode(
          0, 255, w[s],
          [impression, liste](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                              const QRectF& rect, std::intptr_t donnee) {
            I::DessinerCellule(b, liste, static_cast<int>(donnee), ligne, etat, rect, *impression);
          },
          ++colonne);
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
