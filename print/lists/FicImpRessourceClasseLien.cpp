/*
 * Prints the links between one selected part of a class and the other parts of that class, one row
 * per other part. PartieChoisie finds the part from the selection, Lignes builds the rows, and the
 * form's Preparer gives them to the report. Its callbacks share a pointer to the current row:
 * OnLire sets it and the cells read it, so reading comes before drawing.
 */
#include "print/lists/FicImpRessourceClasseLien.h"

#include <QImage>

#include <memory>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionClasseLien {

using Traduction::Traduire;

// Initialiser adds these texts before registering the form, whose constructor and column headings
// look them up.
const Traduction::TTexte TextesImpLiens[] = {
    {"FicImpRessourceClasseLienTitreFenetre", "Impression des liens entre parties"},
    {"FicLiensPanelTitreLiens", "Liens interdisant des cours simultanés"},
    {"FicLiensNom", "Nom"},
    {"FicLiensLien", "Lien"},
    {"WinImpressionPourImprimerLiens",
     "Pour imprimer les liens, sélectionnez une seule partie de classe dans la liste des classes."},
};

using VclQrBande::Argent;
const QColor GrisClair(0xE1, 0xE1, 0xE1);

// Goes from the part to its partition for the colour; 0 stands for a missing part or a missing
// partition.
TCouleur CouleurPartition(std::uint32_t partie) {
  const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(partie);
  const TPartition* k = p ? WinPartition::Unite().Vue().Si(p->Partition) : nullptr;
  return k ? k->CouleurParties : 0;
}

}  // namespace ImpressionClasseLien

namespace FicImpRessourceClasseLien {

namespace ICL = ImpressionClasseLien;

// Returns 0 unless exactly one item is selected, the list can turn it into a resource, its genre
// is 3 and the part still exists. Callers can thus use a result other than 0 without testing it
// again.
std::uint32_t PartieChoisie() {
  const TypeInfosListe& infos = WinAffichage::InfosListe(3);
  if (infos.Selection.Nombre != 1 || !infos.ElementVersRessource) return 0;
  std::uint32_t numero = 0, genre = 0;
  if (!infos.ElementVersRessource(infos.Selection.Valeur(1), numero, genre) || genre != 3) return 0;
  return WinPartieDeClasse::Unite().Vue().Si(numero) ? numero : 0;
}

// A part without a link still gets a row, with Lie false, so the table shows the whole class. The
// chosen part is left out, and its label and colour are repeated in each row so that a row can be
// drawn alone. An unknown part gives no rows.
std::vector<TLigneLien> Lignes(std::uint32_t partie) {
  std::vector<TLigneLien> v;
  const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(partie);
  if (!p) return v;
  const std::string choisie = LignesImpression::Coupe(WinPartieDeClasse::LibellePartieDeClasse(partie, 0), 40);
  const TCouleur couleur = ICL::CouleurPartition(partie);
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(p->Classe, [&] {
    const std::uint32_t autre = WinPartieDeClasse::Unite().NumeroCourant();
    if (autre == partie) return false;
    TLigneLien l;
    l.PartieChoisie = choisie;
    l.CouleurChoisie = couleur;
    l.Lie = WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(partie, autre);
    l.AutrePartie = LignesImpression::Coupe(WinPartieDeClasse::LibellePartieDeClasse(autre, 0), 40);
    l.CouleurAutre = ICL::CouleurPartition(autre);
    v.push_back(std::move(l));
    return false;
  });
  return v;
}

// The marker does not show the partition's own colour: it is magenta for light cyan and green for
// all the others, 0 included.
TCouleur CouleurMarqueur(TCouleur couleurPartition) {
  return couleurPartition == CouleurCyanClair ? 0xFF00FF : 0x00FF00;
}

void Initialiser() {
  Traduction::AjouterTextes(ICL::TextesImpLiens);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceClasseLien>(
          "TFicheImpRessourceClasseLien", [](TFicheImpRessourceClasseLien& f) { f.ExecuterEtLancer(); }),
      "ZEM", "CLA", "LIENSENTREPARTIES");
}

}  // namespace FicImpRessourceClasseLien

TFicheImpRessourceClasseLien::TFicheImpRessourceClasseLien(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace F = FicImpRessourceClasseLien;
  using Traduction::Traduire;
  // The message is decided from the selection at opening, while Preparer reads the selection again
  // when it builds the report.
  if (F::PartieChoisie() == 0) MessageImpossible = Traduire("WinImpressionPourImprimerLiens");
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicLiensPanelTitreLiens"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpRessourceClasseLien", "FicImpRessourceClasseLienTitreFenetre", 553, 351, F::NumeroImpression,
         false);
  Imprimante->SetA_Titre(Traduire("FicLiensPanelTitreLiens"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Construire = [this](TQRVCLReport& report) { return Preparer(report); };
}

// Returns the number of rows, or -1 when the page has no room for a line; 0 rows is not a refusal.
int TFicheImpRessourceClasseLien::Preparer(TQRVCLReport& report) {
  namespace F = FicImpRessourceClasseLien;
  report.LignesFixes = 1;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  report.CalculerLignesParPage();
  if (report.LignesParPage == 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  auto lignes = std::make_shared<std::vector<TLigneLien>>(F::Lignes(F::PartieChoisie()));
  // A shared pointer to a pointer, because OnLire and the cells are separate callbacks that
  // outlive this method. It points into the vector that OnLire keeps alive, and which must not
  // grow or shrink during the print.
  auto courante = std::make_shared<const TLigneLien*>(nullptr);
  const bool noirEtBlanc = !report.Couleur;
  report.OnLire = [lignes, courante](TQRVCLReport&, std::uint32_t n) {
    *courante = n >= 1 && n <= lignes->size() ? &(*lignes)[n - 1] : nullptr;
  };
  report.OnDefinirColonne = [courante, noirEtBlanc](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    for (int c = 1; c <= 3; ++c)
      bande.AjouterColonneMethode(
          0, 255, r.LargeurImprimable / 3,
          [courante, noirEtBlanc](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& rc,
                                  std::intptr_t colonne) {
            if (etat.EstLigneFixe) {
              b.DessinerCellule(rc, ImpressionClasseLien::Argent, Qt::black, true, false, Qt::AlignCenter,
                                Traduction::Traduire(colonne == 2 ? "FicLiensLien" : "FicLiensNom"));
              return;
            }
            const double h = rc.height();
            // Null for a line that was not read; the cell then gets only the sides drawn at the
            // end.
            const TLigneLien* l = etat.LigneLue ? *courante : nullptr;
            if (l) {
              if (colonne == 2) {
                if (l->Lie) {
                  // In black and white, text replaces the image.
                  if (noirEtBlanc) {
                    b.DefinirPolice(Qt::black, false);
                    b.EcrireTexte(rc, Qt::AlignCenter, "<-->", false);
                  } else {
                    // Static, so the image is loaded at the first linked row in colour and kept
                    // for later prints.
                    static const QImage image =
                        Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "LienEntrePartie");
                    // Centred in the cell: with h = 40 the image is 80 wide and 30 high, leaving 5
                    // above and below.
                    const QRectF zone(rc.center().x() - h, rc.top() + h / 8, 2 * h, h - h / 4);
                    b.Report().DessinerImage(b, zone, QColor(), image);
                  }
                }
              } else {
                const bool choisie = colonne == 1;
                b.RemplirFond(rc, ImpressionClasseLien::GrisClair);
                // With h = 40 the square starts 40 from the left edge and 10 down, and is 20 wide.
                // It ends at 60 and the label starts at 70, so both grow with the line height.
                const QRectF marqueur(rc.left() + h, rc.top() + h / 4, h / 2, h / 2);
                b.RemplirFond(marqueur,
                              VersQColor(F::CouleurMarqueur(choisie ? l->CouleurChoisie : l->CouleurAutre)));
                b.DefinirPolice(Qt::black, true);
                b.EcrireTexte(QRectF(rc.left() + 7 * h / 4, rc.top(), rc.width() - 7 * h / 4, h),
                              Qt::AlignLeft | Qt::AlignVCenter, choisie ? l->PartieChoisie : l->AutrePartie, false);
              }
              // The top edge is drawn on the first data line only.
              b.TracerBordures(rc, Cotes::Gauche | Cotes::Droite |
                                       (etat.EstPremiereLigneDonnees ? Cotes::Haut : 0));
            }
            // The table's sides run down to the foot of each page.
            b.TracerBordures(rc, Cotes::Gauche | Cotes::Droite | (etat.EstDerniereLigneDePage ? Cotes::Bas : 0));
          },
          c);
  };
  return static_cast<int>(lignes->size());
}

}  // namespace zem
