/*
 * Prints the constraints between pairs of subjects, one table per pair with a row for each class.
 * Couples chooses the pairs, Couple gathers the values of one pair, ConstruireLignes lays them out
 * as typed lines with headings repeated across pages, and Preparer connects those lines to the
 * report. The form reads the pair from the constraints display when it is created and gathers the
 * values when the print is built. Drawing relies on the line layout: some cells reach over the
 * following line, so the four heading lines have to stay consecutive and on one page.
 */
#include "print/lists/FicImpRessourceMatiereContraintes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/WinCntMatiere.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionMatiereContraintes {

using Traduction::Traduire;
namespace CM = WinCntMatiere;

const Traduction::TTexte TextesImpMatiereContraintes[] = {
    {"FicImpRessourceMatiereContraintesTitreFenetre", "Impression des contraintes entre matières"},
    {"FicImpRessourceMatiereContraintesLibGroupBoxChoix", "Couples de matières à imprimer"},
    {"FicImpRessourceMatiereContraintesUniqCoupleSelect", "Uniquement le couple sélectionné"},
    {"FicImpRessourceMatiereContraintesLesCouplesMatSelect", "Les couples de la matière sélectionnée"},
    {"FicImpRessourceMatiereContraintesToutesLesMat", "Les couples des matières extraites"},
    {"FicImpRessourceMatiereContraintesUnCoupleParPage", "Un couple par page"},
    {"FicImpRessourceMatiereContraintesListeContraintes", "Liste des contraintes"},
    {"FicImpRessourceMatiereContraintesListeDesContraintes", "Liste des contraintes entre matières"},
    {"FicImpRessourceMatiereContraintesContraintes", "Contraintes"},
    {"FicImpStructureMEFServicesSuite", "(suite)"},
    // The group headings of the pair's table, which its display does not show.
    {"FicContrainteMatiereClasseIncompatibilite", "Incompatibilité"},
    {"FicContrainteMatiereClasseSI", "SI"},
    {"FicContrainteMatiereClasseMaxHoraire", "Max. horaire"},
    {"WinImpressionDisposition", "Disposition"},
    {"WinImpressionPourImprimerContraintesMatieres",
     "Pour imprimer les contraintes entre matières, sélectionnez une matière."},
};

using VclQrBande::Argent;

// The cross image travels with the lines, so it is loaded once per print and lives as long as the
// callbacks that draw it.
struct TImpressionCntMa : TImpressionLignes<TLigneImpCntMa> {
  QImage Croix;
};

// Several cells cover more than their own column or line. The cell at the top left of such an area
// draws it all, and the columns or lines it covers draw nothing, or they would paint over it.
void DessinerCellule(TQRVCLReport& report, TQRVCLBande& b, std::uint32_t ligne, const QRectF& r,
                     const TLigneImpCntMa& l, int colonne, const QImage& croix) {
  namespace F = FicImpRessourceMatiereContraintes;
  if (l.Genre == 4) return;
  const int n = b.RecupereNombreColonnes();
  const int li = static_cast<int>(ligne);
  const Qt::Alignment centre = Qt::AlignCenter;
  if (colonne == 1) {
    if (l.Genre == 2) {
      // Over the whole band: the title ends at its right edge.
      const QRectF z = b.RectLignes(b.RectColonnes(r, 1, n), li, li + 1);
      F::DessinerTexte(b, z, l, Qt::AlignLeft | Qt::AlignVCenter, l.TitreCouple,
                       l.TraitHaut ? Cotes::Haut : 0);
    } else if (l.Genre == 0) {
      // The class heading covers this line and the next, the second heading line, where column 1
      // therefore draws nothing.
      F::DessinerTexte(b, b.RectLignes(r, li, li + 1), l, centre, l.Classe);
    } else if (l.Genre == 3) {
      F::DessinerTexte(b, r, l, Qt::AlignLeft | Qt::AlignVCenter, l.Classe);
    }
    return;
  }
  const int slot = colonne - 1;  // 1 to 7
  if (l.Genre == 0) {
    // Slots 1, 4 and 6 each draw a group heading over their columns: 2 to 4, 5 to 6 and 7 to 8.
    // The slots in between stay silent on this line.
    if (slot == 1) F::DessinerTexte(b, b.RectColonnes(r, 2, 4), l, centre, Traduire("FicContrainteMatiereClasseIncompatibilite"));
    if (slot == 4) F::DessinerTexte(b, b.RectColonnes(r, 5, 6), l, centre, Traduire("FicContrainteMatiereClasseSI"));
    if (slot == 6) F::DessinerTexte(b, b.RectColonnes(r, 7, 8), l, centre, Traduire("FicContrainteMatiereClasseMaxHoraire"));
  } else if (l.Genre == 1) {
    // One key per slot, in column order. The half-day and day keys serve twice, at slots 1 and 2
    // and again at 6 and 7.
    static const char* const cles[] = {"FicContrainteMatiereClasseDemiJ", "FicContrainteMatiereClasseJ",
                                       "FicContrainteMatiereClasse2J", "FicContrainteMatiereClasse12",
                                       "FicContrainteMatiereClasse21", "FicContrainteMatiereClasseDemiJ",
                                       "FicContrainteMatiereClasseJ"};
    F::DessinerTexte(b, r, l, centre, Traduire(cles[slot - 1]));
  } else if (l.Genre == 3 && slot <= 5) {
    // Slots 1 to 5 are yes or no marks, drawn as a square as high as the row; slots 6 and 7 are
    // the maxima, as text.
    F::DessinerMarque(report, b, r, l.Marques[static_cast<std::size_t>(slot - 1)], r.height(), 0, croix);
  } else if (l.Genre == 3) {
    const std::string& t = slot == 6 ? l.MaxDemiJour : l.MaxJour;
    F::DessinerTexte(b, r, l, F::AlignementMaximum(t), t);
  }
}

}  // namespace ImpressionMatiereContraintes

namespace FicImpRessourceMatiereContraintes {

using namespace ImpressionMatiereContraintes;

// Without colour the mark is a letter X, otherwise the image in a square of side cote, centred
// across the cell and placed decalage below its top. A cell from 100 to 160 with a side of 20 puts
// the image at 120.
void DessinerMarque(TQRVCLReport& report, TQRVCLBande& b, const QRectF& r, bool marque, double cote,
                    double decalage, const QImage& croix) {
  b.RemplirFond(r, Qt::white);
  if (marque) {
    if (!report.Couleur) {
      b.DefinirPolice(Qt::black, false, -1);
      b.EcrireTexte(r, Qt::AlignCenter, "X");
    } else {
      report.DessinerImage(b, QRectF(r.center().x() - cote / 2, r.top() + decalage, cote, cote), Qt::white,
                           croix);
    }
  }
  b.TracerBordures(r, Cotes::Tous);
}

void DessinerTexte(TQRVCLBande& b, const QRectF& r, const TLigneImpCntMa& l, Qt::Alignment a,
                   const std::string& texte, int cotes) {
  b.RemplirFond(r, l.Argent ? Argent : QColor(Qt::white));
  b.DefinirPolice(Qt::black, l.Gras, -1);
  b.EcrireTexte(r, a, texte);
  b.TracerBordures(r, cotes);
}

std::string LibelleMatiere(std::uint32_t m) { return WinMatiere::Unite().Valeur(m, &TMatiere::Libelle); }

// A text shorter than two bytes, such as the dash for no maximum, is centred; durations align
// right so that they line up.
Qt::Alignment AlignementMaximum(const std::string& t) {
  return (t.size() < 2 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
}

// A subject paired with itself is named once in the title.
std::string TitreCouple(const std::string& libelleA, const std::string& libelleB, bool memeMatiere) {
  const std::string t = Traduire("FicImpRessourceMatiereContraintesContraintes") + " " + libelleA;
  return memeMatiere ? t : t + " / " + libelleB;
}

// Zero and negative values print as a dash, and testing them first keeps the unsigned conversion
// from turning a negative into a huge number. Otherwise the value is doubled for DureeEnTexte: 3
// places are passed as 6.
std::string TexteMaximum(std::int32_t places) {
  if (places <= 0) return "-";
  return WinDuree::DureeEnTexte(static_cast<std::uint32_t>(places) * 2, false);
}

namespace {
std::vector<std::uint32_t> MatieresExtraites() {
  std::vector<std::uint32_t> v;
  WinMatiere::ParcourirMatieres(WinMatiere::IndexLibelleCode, [&] {
    if (WinMatiere::Unite().Tampon()->EstExtraite) v.push_back(WinMatiere::Unite().NumeroCourant());
    return false;
  });
  return v;
}
}  // namespace

// Choice 2 gives the one pair (a, b), choice 0 the pairs of each extracted subject, and any other
// choice those of a alone. A zero subject yields no pair, and no duplicates are removed from the
// result.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Couples(std::uint8_t choix, std::uint32_t a,
                                                              std::uint32_t b) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> v;
  if (choix == 2) {
    // Both subjects chosen, or nothing: a couple without its second subject
    // would print an empty block.
    if (a != 0 && b != 0) v.emplace_back(a, b);
    return v;
  }
  const std::vector<std::uint32_t> premieres = choix == 0 ? MatieresExtraites() : std::vector<std::uint32_t>{a};
  for (const std::uint32_t m : premieres) {
    if (m == 0) continue;
    for (const std::uint32_t l : CM::MatieresLiees(m)) v.emplace_back(m, l);
  }
  return v;
}

// Builds the same list as the print does, so the count shown in the dialogue cannot differ from
// the pairs printed for the same arguments.
std::uint32_t NombreCouples(std::uint8_t choix, std::uint32_t a, std::uint32_t b) {
  return static_cast<std::uint32_t>(Couples(choix, a, b).size());
}

// Takes a snapshot of the pair: the layout and drawing that follow work from this copy and do not
// go back to the constraints. The five marks are in the order of slots 1 to 5.
TCoupleImp Couple(std::uint32_t a, std::uint32_t b) {
  TCoupleImp c;
  c.Titre = TitreCouple(LibelleMatiere(a), LibelleMatiere(b), a == b);
  std::vector<std::uint32_t> classes = CM::ClassesDuTableau();
  // In record order.
  std::sort(classes.begin(), classes.end());
  for (const std::uint32_t k : classes) {
    TClasseCouple l;
    l.Nom = WinClasse::NomClasse(k);
    for (std::uint8_t s = 0; s < 5; ++s) l.Marques[s] = CM::Contrainte(k, a, b, s) != 0;
    // The maxima stay numbers here; ConstruireLignes turns them into text.
    l.MaxDemiJour = CM::Maximum(k, a, b, CM::ColMaxDemiJournee);
    l.MaxJour = CM::Maximum(k, a, b, CM::ColMaxJournee);
    c.Classes.push_back(std::move(l));
  }
  return c;
}

// Makes room for a new block and tells whether its title needs a rule above it. A rule is wanted
// only when the block follows another on the same page, so an empty store, a page top or one pair
// per page gives false.
bool DebutDeBloc(TLignesImpression<TLigneImpCntMa>& lignes, bool unParPage) {
  if (lignes.Vide() || unParPage) return false;
  const int P = lignes.LignesParPage();
  const int r = static_cast<int>(lignes.Nombre() % static_cast<std::uint32_t>(P));
  // Four heading lines and at least one class must fit. With P = 40 and r = 35, five lines remain
  // and the block stays; with r = 36 only four remain, so the page is completed and the title
  // starts the next one without a rule.
  if (P - r > 4) return r != 0;
  lignes.CompleterPage();
  return false;
}

// Adds four lines: title, blank and two heading lines. DebutDeBloc relies on that number, so a
// line added here has to be counted there too.
void EnteteDeBloc(TLignesImpression<TLigneImpCntMa>& lignes, const std::string& titre, bool trait,
                  const std::string& colonne1, const std::string& colonne2) {
  TLigneImpCntMa& t = lignes.Ajouter();
  t.Genre = 2;
  t.Gras = true;
  t.TitreCouple = titre;
  t.TraitHaut = trait;
  lignes.AjouterBlancs(1);
  TLigneImpCntMa& k = lignes.Ajouter();
  k.Genre = 0;
  k.Gras = k.Argent = true;
  k.Classe = colonne1;
  k.Matiere2 = colonne2;
  TLigneImpCntMa& c = lignes.Ajouter();
  c.Genre = 1;
  c.Gras = c.Argent = true;
}

// Trims spaces at both ends before adding the suffix. A title made of spaces alone is emptied by
// the first erase; the second then finds nothing, and npos + 1 wraps to 0, which is a valid
// position.
std::string TitreSuite(std::string titre) {
  titre.erase(0, titre.find_first_not_of(' '));
  titre.erase(titre.find_last_not_of(' ') + 1);
  return titre + " " + Traduire("FicImpStructureMEFServicesSuite");
}

// Below the minimum page height it returns false and adds nothing. Otherwise each pair gets its
// heading block, then one line per class.
bool ConstruireLignes(TLignesImpression<TLigneImpCntMa>& lignes, const std::vector<TCoupleImp>& couples,
                      bool unCoupleParPage) {
  const int P = lignes.LignesParPage();
  if (P < LignesParPageMinimum) return false;
  const std::string classe = Traduire("FicContrainteMatiereClasseClasse");
  for (const TCoupleImp& couple : couples) {
    // DebutDeBloc is evaluated as an argument, so any page completion happens before EnteteDeBloc
    // adds the title.
    EnteteDeBloc(lignes, couple.Titre, DebutDeBloc(lignes, unCoupleParPage), classe);
    for (std::size_t i = 0; i < couple.Classes.size(); ++i) {
      const TClasseCouple& k = couple.Classes[i];
      TLigneImpCntMa& l = lignes.Ajouter();
      l.Genre = 3;
      l.Classe = k.Nom;
      l.Marques = k.Marques;
      l.MaxDemiJour = TexteMaximum(k.MaxDemiJour);
      l.MaxJour = TexteMaximum(k.MaxJour);
      // The page has just been filled and classes remain, so the headings are repeated at the top
      // of the next one. With P = 40, a block starting a page shows 36 classes before its
      // continuation. The test on i avoids headings with no class below them.
      if (lignes.Nombre() % static_cast<std::uint32_t>(P) == 0 && i + 1 < couple.Classes.size())
        EnteteDeBloc(lignes, TitreSuite(couple.Titre), false, classe);
    }
    if (unCoupleParPage) lignes.CompleterPage();
  }
  return true;
}

// Constraint columns are six digits wide and name columns follow the longest name. If that exceeds
// W, constraint columns are capped at an eighth of W and the names share the rest. With W = 700, d
// = 10, w = 10, a longest name of 51, one name column and seven constraints, c = 60 and s = 295
// make 715, so s becomes 280. When everything fits, the spare width is left unused.
std::vector<double> LargeursColonnes(double W, double d, double w, std::size_t plusLongNom, int noms,
                                     int contraintes) {
  // Font measures below 1 are raised to 1, so a missing measure cannot bring the constraint
  // columns down to nothing.
  d = std::max(d, 1.0);
  w = std::max(w, 1.0);
  double c = std::floor(6 * d);
  double s = std::floor(static_cast<double>(plusLongNom) * w * 0.58);
  if (W < noms * s + contraintes * c) {
    c = std::min(c, std::floor(W / 8));
    s = std::round((W - contraintes * c) / noms);
  }
  std::vector<double> v(static_cast<std::size_t>(noms), s);
  v.insert(v.end(), static_cast<std::size_t>(contraintes), c);
  return v;
}

std::vector<double> Colonnes(double W, double d, double w, std::size_t plusLongNom) {
  return LargeursColonnes(W, d, w, plusLongNom, 1, 7);
}

// Returns the number of lines to print, or -1 after the refusal message when the page is below the
// minimum height.
int Preparer(TQRVCLReport& report, const std::vector<TCoupleImp>& couples, bool unCoupleParPage) {
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = 1;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  // A title already set on the report is kept; the default one only fills a gap.
  if (report.TitrePage.empty()) report.TitrePage = Traduire("FicImpRessourceMatiereContraintesListeDesContraintes");
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < LignesParPageMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  auto impression = std::make_shared<TImpressionCntMa>();
  impression->Lignes = TLignesImpression<TLigneImpCntMa>(parPage);
  impression->Croix = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheCroixRouge");
  // The name column is sized for at least seven characters, even when no class is printed or all
  // the names are shorter. Lengths are counted in bytes.
  std::size_t plusLong = 7;
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    ConstruireLignes(impression->Lignes, couples, unCoupleParPage);
  });
  for (const TCoupleImp& c : couples)
    for (const TClasseCouple& k : c.Classes) plusLong = std::max(plusLong, k.Nom.size());
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // The widths are worked out here and not earlier, because they depend on the measures of the
  // report handed to the callback.
  report.OnDefinirColonne = [impression, plusLong](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const std::vector<double> largeurs =
        Colonnes(r.LargeurImprimable, r.LargeurChiffre, r.LargeurCaractere, plusLong);
    // The cell callbacks share ownership of the lines but hold the report by reference, so the
    // columns must not be used after the report is gone. Column numbers start at 1, as
    // DessinerCellule expects.
    for (std::size_t i = 0; i < largeurs.size(); ++i)
      bande.AjouterColonneMethode(
          0, 255, largeurs[i],
          [impression, &r](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                           const QRectF& rect, std::intptr_t colonne) {
            // Bands that are not data lines, or whose line was not read, draw nothing; the pointer
            // test also protects the dereference below.
            if (!etat.EstLigneDonnee || !etat.LigneLue || !impression->Courante) return;
            DessinerCellule(r, b, ligne, rect, *impression->Courante, static_cast<int>(colonne),
                            impression->Croix);
          },
          static_cast<std::intptr_t>(i + 1));
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpMatiereContraintes);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceMatiereContraintes>(
          "TFicheImpRessourceMatiereContraintes",
          [](TFicheImpRessourceMatiereContraintes& f) { f.ExecuterEtLancer(); }),
      "ZEM", "MAT", "CONT");
}

}  // namespace FicImpRessourceMatiereContraintes

using namespace ImpressionMatiereContraintes;

TFicheImpRessourceMatiereContraintes::TFicheImpRessourceMatiereContraintes(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace F = FicImpRessourceMatiereContraintes;
  if (const TFicheContraintesMatiere* d = FicCntMa::FicheContraintesMatiere) a_ = d->MatiereA();
  // The second subject counts only with a first one; without it b_ is 0, so choice 2 gives no
  // pair.
  b_ = a_ != 0 ? FicCntMa::MatiereB : 0;
  if (a_ == 0) MessageImpossible = Traduire("WinImpressionPourImprimerContraintesMatieres");
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetSelectionPortrait(true);
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_TitrePage(Traduire("FicImpRessourceMatiereContraintesListeDesContraintes"));
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpRessourceMatiereContraintes", "FicImpRessourceMatiereContraintesTitreFenetre", 553, 485,
         F::NumeroImpression, true);
  Imprimante->SetA_Titre(Traduire("FicImpRessourceMatiereContraintesListeContraintes"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->DefinirLibelleSelection(Traduire("FicImpRessourceMatiereContraintesUniqCoupleSelect"));
  Imprimante->DefinirLibelleExtraction(Traduire("FicImpRessourceMatiereContraintesLesCouplesMatSelect"));
  Imprimante->DefinirLibelleTout(Traduire("FicImpRessourceMatiereContraintesToutesLesMat"));
  Imprimante->DefinirNombreSelection(F::NombreCouples(2, a_, b_));
  Imprimante->DefinirNombreExtraction(F::NombreCouples(1, a_, b_));
  Imprimante->DefinirNombreTout(F::NombreCouples(0, a_, b_));

  GroupBoxDisposition = new QGroupBox(VersQString(" " + Traduire("WinImpressionDisposition") + " "), this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  auto* v = new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUnCoupleParPage =
      new QCheckBox(VersQString(Traduire("FicImpRessourceMatiereContraintesUnCoupleParPage")), GroupBoxDisposition);
  CheckBoxUnCoupleParPage->setObjectName(QStringLiteral("CheckBoxUnCoupleParPage"));
  v->addWidget(CheckBoxUnCoupleParPage);
  // The saved option is a single byte; an empty list leaves the box unchecked.
  const std::vector<std::uint8_t> options = Imprimante->LireOptions({0});
  CheckBoxUnCoupleParPage->setChecked(!options.empty() && options[0] != 0);
  connect(CheckBoxUnCoupleParPage, &QCheckBox::clicked, this, [this] { CheckBoxUnCoupleParPageClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  // Saves the option again on closing, since a state set by code does not emit clicked.
  AvantFermeture = [this] { CheckBoxUnCoupleParPageClick(); };

  // The choice and the check box are read when the print is built, so their latest state counts,
  // whereas a_ and b_ keep the values taken by the constructor.
  Construire = [this](TQRVCLReport& report) {
    std::vector<F::TCoupleImp> couples;
    for (const auto& [a, b] : F::Couples(Imprimante->Choix(), a_, b_)) couples.push_back(F::Couple(a, b));
    return F::Preparer(report, couples, CheckBoxUnCoupleParPage->isChecked());
  };
}

// Stores one byte, 1 or 0, at the position the constructor reads back.
void TFicheImpRessourceMatiereContraintes::CheckBoxUnCoupleParPageClick() {
  Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(CheckBoxUnCoupleParPage->isChecked() ? 1 : 0)});
}

}  // namespace zem
