/*
 * Prints, class by class, the constraints set between pairs of subjects, and holds the form that
 * launches the print. The form's Construire turns the panel's choice into class numbers, reads
 * each class into a TClasseImp and hands them to Preparer. Preparer has ConstruireLignes lay the
 * couples out as one flat list of lines, already cut to the page height, then gives the report two
 * callbacks: one moves to the line being printed, the other sets the columns, whose cells
 * DessinerCelluleClasse draws. Both share one TImpressionCntClasse, so a line must be read before
 * its cells are drawn.
 */
#include "print/lists/FicImpRessourceClasseContraintes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/courses/WinCntMatiere.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionClasseContraintes {

using Traduction::Traduire;
namespace CM = WinCntMatiere;
namespace MC = FicImpRessourceMatiereContraintes;

// Initialiser adds these texts; it must run before the form is built or a print prepared, since
// both look up keys of this table.
const Traduction::TTexte TextesImpClasseContraintes[] = {
    {"FicImpRessourceClasseContraintesTitreListe", "Contraintes entre matières de la classe"},
    {"FicImpRessourceClasseContraintesUneClasseParPage", "Une classe par page"},
    {"FicImpRessourceClasseContraintesAbrevSuccession", "Succ."},
    {"FicImpRessourceClasseContraintesAbrevInterdit", "interdite"},
};

// What one print keeps between callbacks: the laid-out lines, the current one, and the cross
// image, loaded once rather than for each cell.
struct TImpressionCntClasse : TImpressionLignes<TLigneImpCntMa> {
  QImage Croix;
};

// Genre picks what is drawn: 2 the block's title, 0 and 1 the two heading lines, 3 a couple, 4
// nothing. For a couple, LigneCouple is 0 for a subject with itself, 1 and 2 for the two lines of
// a pair. A cell two lines high is drawn whole from its upper line, so the lower line must leave
// it alone.
void DessinerCelluleClasse(TQRVCLReport& report, TQRVCLBande& b, std::uint32_t ligne, const QRectF& r,
                     const TLigneImpCntMa& l, int colonne, const QImage& croix) {
  if (l.Genre == 4) return;
  const int n = b.RecupereNombreColonnes();
  const int li = static_cast<int>(ligne);
  const QRectF deux = b.RectLignes(r, li, li + 1);
  const Qt::Alignment centre = Qt::AlignCenter, gauche = Qt::AlignLeft | Qt::AlignVCenter;
  if (colonne <= 2) {
    const std::string& texte = colonne == 1 ? l.Classe : l.Matiere2;
    if (l.Genre == 2 && colonne == 1) {
      // Over the whole band: the title ends at its right edge.
      MC::DessinerTexte(b, b.RectLignes(b.RectColonnes(r, 1, n), li, li + 1), l, gauche, l.TitreCouple,
                        l.TraitHaut ? Cotes::Haut : 0);
    } else if (l.Genre == 0) {
      MC::DessinerTexte(b, deux, l, centre, texte);
    } else if (l.Genre == 3 && l.LigneCouple == 1) {
      // The cell covers both lines, each subject on its own.
      MC::DessinerTexte(b, deux, l, gauche, std::string());
      b.DefinirPolice(Qt::black, false, -1);
      b.EcrireTexte(r, gauche, texte);
    } else if (l.Genre == 3 && l.LigneCouple == 2) {
      // Only the label is written: the cell was drawn from the line above, and drawing another
      // here would cut it in two.
      b.DefinirPolice(Qt::black, false, -1);
      b.EcrireTexte(r, gauche, texte);
    } else if (l.Genre == 3) {
      MC::DessinerTexte(b, r, l, gauche, texte);
    }
    return;
  }
  const int c = colonne - 2;  // 1 to 6
  if (l.Genre == 0) {
    // Columns 4, 5 and 8 have no branch here, as the headings spread from columns 3 and 7 cover
    // them.
    if (c == 1) MC::DessinerTexte(b, b.RectColonnes(r, 3, 5), l, centre, Traduire("FicAffContrainteClasseIncompatibilite"));
    if (c == 4) MC::DessinerTexte(b, r, l, centre, Traduire("FicImpRessourceClasseContraintesAbrevSuccession"), 13);
    if (c == 5) MC::DessinerTexte(b, b.RectColonnes(r, 7, 8), l, centre, Traduire("FicAffContrainteClasseMaxHoraire"));
  } else if (l.Genre == 1) {
    static const char* const cles[] = {"FicAffContrainteClasseDemiJ", "FicAffContrainteClasseJ",
                                       "FicAffContrainteClasse2J", "FicImpRessourceClasseContraintesAbrevInterdit",
                                       "FicAffContrainteClasseDemiJ", "FicAffContrainteClasseJ"};
    MC::DessinerTexte(b, r, l, centre, Traduire(cles[c - 1]), c == 4 ? 7 : Cotes::Tous);
  } else if (l.Genre == 3) {
    const double h = r.height();
    // The succession depends on the order of the subjects, so each line of a pair has its own
    // mark, one line high. This test must stay before the return for second lines.
    if (c == 4) {
      MC::DessinerMarque(report, b, r, l.Marques[3], h, 0, croix);
      return;
    }
    if (l.LigneCouple == 2) return;
    const QRectF z = l.LigneCouple == 1 ? deux : r;
    // The mark keeps the height of one line and is shifted to the middle of the double cell: with
    // h = 20 the cell is 40 high and the shift is 10.
    const double decalage = l.LigneCouple == 1 ? h / 2 : 0;
    if (c <= 3) {
      MC::DessinerMarque(report, b, z, l.Marques[static_cast<std::size_t>(c - 1)], h, decalage, croix);
    } else {
      const std::string& t = c == 5 ? l.MaxDemiJour : l.MaxJour;
      MC::DessinerTexte(b, z, l, MC::AlignementMaximum(t), t);
    }
  }
}

}  // namespace ImpressionClasseContraintes

namespace FicImpRessourceClasseContraintes {

using namespace ImpressionClasseContraintes;

// Any choice other than 0 and 1 is read as the selection, which keeps the order of the selected
// items, not the name order.
std::vector<std::uint32_t> Classes(std::uint8_t choix) {
  std::vector<std::uint32_t> v;
  if (choix == 0 || choix == 1) {
    WinClasse::ParcourirClasses(WinClasse::IndexNom, [&] {
      if (choix == 0 || WinClasse::Unite().Tampon()->EstExtraite) v.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    return v;
  }
  const TypeInfosListe& infos = WinAffichage::InfosListe(3);
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    const std::uint32_t element = infos.Selection.Valeur(i);
    std::uint32_t numero = element, genre = 2;
    // An item of a part holds its class in its low 16 bits: the class is
    // printed, once, rather than a class of the item's whole number.
    if (infos.ElementVersRessource && !infos.ElementVersRessource(element, numero, genre)) genre = 0;
    // The high bit of genre is ignored. Whatever does not give an existing class falls back on the
    // low 16 bits: item 0x00030005 gives class 5, and is dropped if there is no class 5.
    if ((genre & 0x7F) != 2 || numero == 0 || !WinClasse::Unite().Existe(numero)) numero = element & 0xFFFFu;
    if (numero == 0 || !WinClasse::Unite().Existe(numero)) continue;
    if (std::find(v.begin(), v.end(), numero) == v.end()) v.push_back(numero);
  }
  return v;
}

std::string TexteMaximum(std::uint32_t contrainte) {
  namespace C = WinContrainteMatiereClasse;
  if (contrainte == 0) return "-";
  if (!C::Unite().Existe(contrainte)) return {};
  const std::int32_t m = C::Unite().Valeur(contrainte, &TContrainteMatiereClasse::MaxHeures);
  return LignesImpression::Coupe(MC::TexteMaximum(m), 5);
}

// Only the succession is read in both orders; the other marks and the maxima come from the first
// order alone, which lets the two lines of a pair share those cells. Places 0 to 3 of Premier are
// marks when not 0, while places 4 and 5 are the numbers of the rules that hold the maxima.
TClasseImp Classe(std::uint32_t classe) {
  TClasseImp c;
  c.Titre = Traduire("FicImpRessourceClasseContraintesTitreListe") + " " + WinClasse::NomClasse(classe);
  for (const CM::TPaireClasse& p :
       CM::PairesDeClasse(classe, WinParametreUtilisateur::Parametres().MatieresDeLaClasseSeulement)) {
    TCoupleClasse k;
    k.LibelleA = MC::LibelleMatiere(p.Matiere1);
    k.LibelleB = MC::LibelleMatiere(p.Matiere2);
    k.UneMatiere = p.UneMatiere();
    for (std::size_t g = 0; g < 4; ++g) k.Marques[g] = p.Premier[g] != 0;
    k.SuccessionInverse = p.Second[3] != 0;
    k.MaxDemiJour = TexteMaximum(p.Premier[4]);
    k.MaxJour = TexteMaximum(p.Premier[5]);
    c.Couples.push_back(std::move(k));
  }
  return c;
}

// A page is only a position modulo L in the running list, so blank lines count like the others.
// False means the page is too short and nothing was added; true does not promise that a line was
// made.
bool ConstruireLignes(TLignesImpression<TLigneImpCntMa>& lignes, const std::vector<TClasseImp>& classes,
                      bool uneClasseParPage) {
  const int P = lignes.LignesParPage();
  if (P < LignesParPageMinimum) return false;
  const auto L = static_cast<std::uint32_t>(P);
  const std::string m1 = Traduire("FicAffContrainteClasseMatiere1"), m2 = Traduire("FicAffContrainteClasseMatiere2");
  for (const TClasseImp& c : classes) {
    // Tested before the title, so that a class without couples takes neither a heading nor, with
    // one class per page, an empty page.
    if (c.Couples.empty()) continue;
    MC::EnteteDeBloc(lignes, c.Titre, MC::DebutDeBloc(lignes, uneClasseParPage), m1, m2);
    for (std::size_t i = 0; i < c.Couples.size(); ++i) {
      const TCoupleClasse& k = c.Couples[i];
      // A couple of two lines is never parted.
      if (!k.UneMatiere && lignes.Nombre() % L == L - 1) {
        // With L = 40 and 39 lines laid, one line is left: a blank fills it and the pair goes
        // under a repeated heading on the next page.
        lignes.AjouterBlancs(1);
        MC::EnteteDeBloc(lignes, MC::TitreSuite(c.Titre), false, m1, m2);
      }
      TLigneImpCntMa& l = lignes.Ajouter();
      l.Genre = 3;
      l.LigneCouple = k.UneMatiere ? 0 : 1;
      l.Classe = k.LibelleA;
      l.Matiere2 = k.UneMatiere ? k.LibelleA : k.LibelleB;
      std::copy(k.Marques.begin(), k.Marques.end(), l.Marques.begin());
      l.MaxDemiJour = k.MaxDemiJour;
      l.MaxJour = k.MaxJour;
      if (!k.UneMatiere) {
        // The first line is complete by now and is not touched again once the list grows. The
        // second gets the swapped labels and its own succession; its other marks and maxima stay
        // unset, since their cells are drawn from the first.
        TLigneImpCntMa& s = lignes.Ajouter();
        s.Genre = 3;
        s.LigneCouple = 2;
        s.Classe = k.LibelleB;
        s.Matiere2 = k.LibelleA;
        s.Marques[3] = k.SuccessionInverse;
      }
      // The page is exactly full. The heading is repeated only if a couple follows, or it would
      // stand alone on a new page.
      if (lignes.Nombre() % L == 0 && i + 1 < c.Couples.size())
        MC::EnteteDeBloc(lignes, MC::TitreSuite(c.Titre), false, m1, m2);
    }
    if (uneClasseParPage) lignes.CompleterPage();
  }
  return true;
}

// Returns the number of lines to print, or -1 when the page is too short; 0 means that no class
// had a couple.
int Preparer(TQRVCLReport& report, const std::vector<TClasseImp>& classes, bool uneClasseParPage) {
  report.CoeffHauteurLigne = 1.1;
  report.LignesFixes = 1;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  if (report.TitrePage.empty()) report.TitrePage = Traduire("FicImpRessourceMatiereContraintesListeDesContraintes");
  // The settings above come before this count, which then cuts the pages. Changing the line height
  // afterwards would put the repeated headings out of step with the real pages.
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < LignesParPageMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Shared by the callbacks, which run after this method has returned.
  auto impression = std::make_shared<TImpressionCntClasse>();
  impression->Lignes = TLignesImpression<TLigneImpCntMa>(parPage);
  impression->Croix = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheCroixRouge");
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    ConstruireLignes(impression->Lignes, classes, uneClasseParPage);
  });
  // The longest label of all the classes, taken as at least 10, gives the same column widths to
  // the whole print.
  std::size_t plusLong = 10;
  for (const TClasseImp& c : classes)
    for (const TCoupleClasse& k : c.Couples) plusLong = std::max({plusLong, k.LibelleA.size(), k.LibelleB.size()});
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression, plusLong](TQRVCLReport& r, TQRVCLBande& bande) {
    // Emptied first, so that a further call does not add the columns twice. The cells hold r by
    // reference, so the report must outlive them.
    bande.ViderColonnes();
    const std::vector<double> largeurs =
        MC::LargeursColonnes(r.LargeurImprimable, r.LargeurChiffre, r.LargeurCaractere, plusLong, 2, 6);
    for (std::size_t i = 0; i < largeurs.size(); ++i)
      bande.AjouterColonneMethode(
          0, 255, largeurs[i],
          [impression, &r](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&, const QRectF& rect,
                           std::intptr_t colonne) {
            if (!etat.EstLigneDonnee || !etat.LigneLue || !impression->Courante) return;
            DessinerCelluleClasse(r, b, ligne, rect, *impression->Courante, static_cast<int>(colonne), impression->Croix);
          },
          static_cast<std::intptr_t>(i + 1));
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpClasseContraintes);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceClasseContraintes>(
          "TFicheImpRessourceClasseContraintes",
          [](TFicheImpRessourceClasseContraintes& f) { f.ExecuterEtLancer(); }),
      "ZEM", "CLA", "CONT");
}

}  // namespace FicImpRessourceClasseContraintes

// The handler for the default settings is set before Regler passes the print number, and the saved
// option is read after it.
TFicheImpRessourceClasseContraintes::TFicheImpRessourceClasseContraintes(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace F = FicImpRessourceClasseContraintes;
  using Traduction::Traduire;
  if (WinClasse::NombreDeClasses() <= 1) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetSelectionPortrait(true);
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_TitrePage(Traduire("FicImpRessourceMatiereContraintesListeDesContraintes"));
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpRessourceClasseContraintes", "FicImpRessourceMatiereContraintesTitreFenetre", 553, 442,
         F::NumeroImpression, true);
  Imprimante->SetA_Titre(Traduire("FicImpRessourceMatiereContraintesListeContraintes"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // These counts come from the function that Construire uses, but they count classes, including
  // those without couples, which print nothing.
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(F::Classes(2).size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(F::Classes(1).size()));
  Imprimante->DefinirNombreTout(static_cast<std::uint32_t>(F::Classes(0).size()));

  GroupBoxDisposition = new QGroupBox(VersQString(" " + Traduire("WinImpressionDisposition") + " "), this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  auto* v = new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUneClasseParPage =
      new QCheckBox(VersQString(Traduire("FicImpRessourceClasseContraintesUneClasseParPage")), GroupBoxDisposition);
  CheckBoxUneClasseParPage->setObjectName(QStringLiteral("CheckBoxUneClasseParPage"));
  v->addWidget(CheckBoxUneClasseParPage);
  const std::vector<std::uint8_t> options = Imprimante->LireOptions({0});
  CheckBoxUneClasseParPage->setChecked(!options.empty() && options[0] != 0);
  // The signal clicked comes from the user's act and not from setChecked, so restoring the option
  // above does not save it again.
  connect(CheckBoxUneClasseParPage, &QCheckBox::clicked, this, [this] { CheckBoxUneClasseParPageClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  AvantFermeture = [this] { CheckBoxUneClasseParPageClick(); };

  // The choice and the box are read when the report is built, not when the form opens.
  Construire = [this](TQRVCLReport& report) {
    std::vector<F::TClasseImp> classes;
    for (const std::uint32_t k : F::Classes(Imprimante->Choix())) classes.push_back(F::Classe(k));
    return F::Preparer(report, classes, CheckBoxUneClasseParPage->isChecked());
  };
}

// Also called before closing, without any click, so it reads the box's state and relies on no
// event.
void TFicheImpRessourceClasseContraintes::CheckBoxUneClasseParPageClick() {
  Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(CheckBoxUneClasseParPage->isChecked() ? 1 : 0)});
}

}  // namespace zem
