#include "print/meetings-absences/FicImpAbsencesProfesseursListe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/ecrans/FicLsAbs.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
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

// The marks of the two statuses, in colour.
constexpr TColor CouleurPersonnel = 0x3F7F3F, CouleurAdministratif = 0x7F6A5A;

// The columns, in printing order (from 1), with their style slot.
constexpr int NombreColonnes = 9;
constexpr std::uint8_t SlotDeColonne[NombreColonnes + 1] = {
    0, W::SlotProfesseur, W::SlotPeriode, W::SlotCouleur, W::SlotMotif, W::SlotStatut,
    W::SlotHeures, W::SlotHeures, W::SlotHeures, W::SlotRemplacement};

constexpr Qt::Alignment HautGauche = Qt::AlignLeft | Qt::AlignTop,
                        Gauche = Qt::AlignLeft | Qt::AlignVCenter, Centre = Qt::AlignCenter,
                        Droite = Qt::AlignRight | Qt::AlignVCenter;

TJeuxCouleurs JeuImpression() {
  TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  if (const TApplicationZem* a = TApplicationZem::Instance()) {
    TJeuxCouleurs j;
    if (a->JeuxCouleurs(0, j)) jeu = j;
  }
  return jeu;
}

std::string TextePeriode() {
  std::string t = Traduire("WinPrLspDu") + FormatDateTime("dd/mm/yyyy", WinAbsen::DateDebutAbsences);
  if (static_cast<std::int64_t>(WinAbsen::DateFinAbsences) !=
      static_cast<std::int64_t>(WinAbsen::DateDebutAbsences))
    t += Traduire("WinPrLspAu") + FormatDateTime("dd/mm/yyyy", WinAbsen::DateFinAbsences);
  return t;
}

void Cellule(TQRVCLBande& b, const TLigneImpAbsencesProfesseurs& l, const QRectF& r,
             const std::string& texte, std::uint8_t slot, Qt::Alignment format, bool bordures,
             int cotes = Cotes::Tous) {
  b.DefinirPolice(Qt::black, l.Gras[slot], -1);
  b.RemplirFond(r, VersQColor(l.Fonds[slot]));
  b.EcrireTexte(r, format, texte);
  if (bordures) b.TracerBordures(r, cotes);
}

// The status mark: a square of the status's colour with its letter.
void DessinerStatut(TQRVCLBande& b, const QRectF& r, bool personnel) {
  const QRectF carre = TQRVCLReport::CarreCentre(r, 1);
  b.RemplirFond(carre, VersQColor(personnel ? CouleurPersonnel : CouleurAdministratif));
  b.DefinirPolice(Qt::white, true, -1);
  b.EcrireTexte(carre, Qt::AlignCenter, personnel ? "P" : "A");
}

void DessinerCellule(TQRVCLBande& b, int colonne, std::uint32_t ligne, const TEtatLigne& etat,
                     const QRectF& r, const TImpression& imp) {
  TQRVCLReport& report = b.Report();
  const bool couleur = !!report.Couleur;
  // The period above each page, across every column.
  if (colonne == 1 && etat.EstLigneFixe && ligne == 0) {
    const bool datee = report.ImprimeDate || report.ImprimeNumeroPage;
    const double monte = report.ImprimeEnteteDePage == datee
                             ? r.height()
                             : static_cast<double>(static_cast<std::int64_t>(0.7 * r.height()));
    const QRectF p = b.RectColonnes(r, 1, b.RecupereNombreColonnes()).translated(0, -monte);
    b.DefinirPolice(Qt::black, true);
    b.EcrireTexte(p, Centre, TextePeriode());
    return;
  }
  const TLigneImpAbsencesProfesseurs* l = imp.Courante;
  if (!etat.LigneLue || !l || l->GenreLigne == W::Ligne_Vide) return;
  const bool entete = l->GenreLigne == W::Ligne_Entete, totaux = l->GenreLigne == W::Ligne_Totaux;
  const std::uint8_t slot = SlotDeColonne[colonne];
  switch (colonne) {
    case 1: {
      if (entete) return Cellule(b, *l, r, l->Professeur, slot, Centre, true);
      if (totaux)
        return Cellule(b, *l, b.RectColonnes(r, 1, 5), l->Professeur, slot, Droite, true, 12);
      if (l->RangDansGroupe >= 2)
        return Cellule(b, *l,
                       b.RectLignes(r, static_cast<int>(ligne) - static_cast<int>(l->RangDansGroupe) + 1,
                                    static_cast<int>(ligne)),
                       l->Professeur, slot, HautGauche, true);
      return Cellule(b, *l, r, l->Professeur, slot, Gauche, true);
    }
    case 9:
      if (totaux) return Cellule(b, *l, r, std::string(), slot, Droite, true, 9);
      return Cellule(b, *l, r, l->Remplacement, slot, entete ? Centre : Gauche, true);
    case 2:
      if (totaux) return;
      return Cellule(b, *l, r, l->Periode, slot, entete ? Centre : Gauche, true);
    case 4:
      if (totaux || !couleur) return;
      // The heading's text is the colour column's, across both.
      if (entete) return b.TracerBordures(r, 14);
      return Cellule(b, *l, r, l->Motif, slot, Gauche, true, 14);
    case 3: {
      if (totaux) return;
      if (entete) {
        Cellule(b, *l, b.RectColonnes(r, 3, 4), l->Motif, slot, Centre, false);
        return b.TracerBordures(r, 11);
      }
      if (!couleur) return Cellule(b, *l, b.RectColonnes(r, 3, 4), l->Motif, slot, Gauche, true);
      b.RemplirFond(r, Qt::white);
      if (l->AvecCouleurMotif) {
        const QRectF dedans = r.adjusted(2, 2, -2, -2);
        b.RemplirFond(QRectF(dedans.left(), dedans.top(), dedans.height(), dedans.height()),
                      VersQColor(l->CouleurMotif));
      }
      b.TracerBordures(r, 11);
      return;
    }
    case 5: {
      if (totaux) return;
      if (entete) return Cellule(b, *l, r, l->Statut, slot, Centre, true);
      const bool connu = l->Statut == "Administratif" || l->Statut == "Personnel";
      if (!couleur || !connu)
        return Cellule(b, *l, r, W::StatutAbrege(l->Statut), slot, Centre, true);
      b.RemplirFond(r, VersQColor(l->Fonds[slot]));
      DessinerStatut(b, r, l->Statut == "Personnel");
      b.TracerBordures(r, Cotes::Tous);
      return;
    }
    default: {
      const std::string& texte = colonne == 6   ? l->HeuresAbsence
                                 : colonne == 7 ? l->HeuresStatut1
                                                : l->HeuresRemplacees;
      if (entete) return Cellule(b, *l, r, texte, slot, Centre, true);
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
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpAbsencesProfesseursListe>(
          "TFicheImpAbsencesProfesseursListe",
          [](TFicheImpAbsencesProfesseursListe& f) { f.ExecuterEtLancer(); }),
      "ABS", "PROF", "LISTE");
}

}  // namespace FicImpAbsencesProfesseursListe

TFicheImpAbsencesProfesseursListe::TFicheImpAbsencesProfesseursListe(QWidget* parent)
    : TXeSkinFormImpression(parent) {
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
  CheckBoxIdentiqueAffichage->setEnabled(Imprimante->Choix() == 2);
  connect(CheckBoxAvecDetailDates, &QCheckBox::clicked, this, [this] { CheckBoxAvecDetailDatesClick(); });
  connect(CheckBoxIdentiqueAffichage, &QCheckBox::clicked, this,
          [this] { CheckBoxIdentiqueAffichageClick(); });
  Imprimante->OnChkSelectionClick = [this] { ChoixSelectionClick(); };
  Imprimante->OnChkExtractionClick = [this] { ChoixAutreClick(); };
  Imprimante->OnChkToutClick = [this] { ChoixAutreClick(); };
  Imprimante->AjouterGroupeOptions(GroupBoxContenu);
  chargement_ = false;
  if (!enregistre && ParametresImpression::Lire(W::NumeroImpression)) EnregistrerOptions();
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpAbsencesProfesseursListe::~TFicheImpAbsencesProfesseursListe() = default;

void TFicheImpAbsencesProfesseursListe::EnregistrerOptions() {
  if (chargement_) return;
  Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(avecDetailDates_ ? 1 : 0),
                                  static_cast<std::uint8_t>(identiqueAffichage_ ? 1 : 0)});
}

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

void TFicheImpAbsencesProfesseursListe::ChoixSelectionClick() {
  if (avecDetailDates_) CheckBoxIdentiqueAffichage->setChecked(false);
  CheckBoxIdentiqueAffichage->setEnabled(true);
}

void TFicheImpAbsencesProfesseursListe::ChoixAutreClick() {
  // What the screen unfolds says nothing of the teachers it does not show.
  if (identiqueAffichage_) {
    identiqueAffichage_ = false;
    CheckBoxIdentiqueAffichage->setChecked(false);
    EnregistrerOptions();
  }
  CheckBoxIdentiqueAffichage->setEnabled(false);
}

int TFicheImpAbsencesProfesseursListe::PreparerLignes(TQRVCLReport& report) {
  namespace W = WinImpAbsencesProfesseursListe;
  namespace L = WinListeAbsences;
  namespace I = ImpressionAbsencesProfesseursListe;
  auto impression = std::make_shared<I::TImpression>();
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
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
  options.CouleurTotaux = I::JeuImpression().Couleurs[6];
  const std::uint8_t choix = Imprimante->Choix();
  std::size_t longueurPeriode = 14;
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    if (choix == 2) {
      longueurPeriode = W::RemplirDepuisListe(impression->Lignes, options);
      return;
    }
    const std::vector<std::uint32_t> profs = W::ProfesseursDuChoix(choix);
    if (profs.empty()) return;
    const std::string tri = L::ColonneTri();
    L::CalculerAbsencesProfesseurs(profs, tri.empty() ? "1" : tri);
    longueurPeriode = W::RemplirDepuisListe(impression->Lignes, options);
    // The list shows its own teachers again.
    std::vector<std::uint32_t> selection;
    const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    for (std::uint32_t i = 1; i <= s.Nombre; ++i) selection.push_back(s.Valeur(i));
    L::CalculerAbsencesProfesseurs(selection, tri.empty() ? "1" : tri);
    if (FicLsAbs::Instance && FicLsAbs::AffichageEntre) FicLsAbs::Instance->RafraichirListes();
  });
  report.OnDefinirColonne = [impression, longueurPeriode](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    if (r.PageEnCreation == 0) return;
    const std::array<std::int32_t, 8> w = W::LargeursColonnes(
        true, longueurPeriode, r.LargeurChiffre, r.LargeurCaractere, r.LargeurImprimable);
    for (int colonne = 1; colonne <= I::NombreColonnes; ++colonne)
      bande.AjouterColonneMethode(
          0, 255, w[I::SlotDeColonne[colonne] == W::SlotRemplacement ? W::SlotProfesseur : I::SlotDeColonne[colonne]],
          [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                       const QRectF& rect, std::intptr_t donnee) {
            I::DessinerCellule(b, static_cast<int>(donnee), ligne, etat, rect, *impression);
          },
          colonne);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
