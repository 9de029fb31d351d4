/*
 * Flattens the groups list into typed print lines, then draws each line according to its Genre.
 * Rangees supplies the rows, ConstruireLignes turns them into headings, values, components and
 * blanks while keeping blocks together on pages, and Preparer hooks the result to the report
 * through two callbacks: one makes a line current, the other draws its cells. The callbacks share
 * ownership of the line store, so it lives on after Preparer returns. The page capacity has to be
 * calculated before the store is created, because all block placement depends on it.
 */
#include "print/lists/FicImpRessourceGroupeComposante.h"

#include <memory>

#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/UniteTable.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpression.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionGroupeComposante {

using Traduction::Traduire;
const Traduction::TTexte TextesImpGroupeComposante[] = {
    {"FicImpRessourceGroupeComposanteTitreFenetre", "Impression des parties des groupes"},
    {"FicImpRessourceGroupeComposantePartiesDesGroupes", "Parties des groupes"},
    {"FicImpRessourceGroupeComposanteComposante", "Composante"},
    {"FicImpRessourceGroupeComposanteNom", "Nom"},
    {"FicImpRessourceGroupeComposanteEffectif", "Effectif"},
    {"FicImpRessourceGroupeComposanteEffectifCalcule", "Effectif calculé"},
    {"FicImpRessourceGroupeComposanteNiveau", "Niveau"},
    {"FicImpRessourceGroupeComposanteOccupation", "Occupation"},
    {"FicGroupNom", "Nom"},
    {"FicGroupEff", "Eff."},
};

using VclQrBande::Argent;
using VclQrBande::Gris;

// A zero count prints as a dash: 0 gives "-", 27 gives "27".
std::string Nombre(std::int64_t n) { return n == 0 ? std::string("-") : std::to_string(n); }

}  // namespace ImpressionGroupeComposante

namespace FicImpRessourceGroupeComposante {

namespace IGC2 = ImpressionGroupeComposante;
using IGC2::Traduire;
using TLigneGC = TLigneGroupeComposante;
using LignesImpression::Coupe;

std::vector<TRangee> Rangees(std::uint8_t choix) {
  // Choice 2 asks for list 81 and choice 1 for list 24; any other value falls back to 20, like
  // choice 0.
  const std::uint16_t code = choix == 2 ? 81 : choix == 1 ? 24 : 20;
  std::vector<TRangee> v;
  for (const WinPrUtl::TLigneListeImprimee& l : WinPrUtl::LignesDeListe(WinPrUtl::GenreGroupe, code))
    v.push_back({l.Genre, l.Ressource});
  return v;
}

bool EffectifsCalcules() { return WinPreference::InfosBaseCourante().GererEleves != 0; }

// A group row looks ahead to count its components without consuming them; the loop then meets
// those rows in turn and adds a line for each. When it returns false the store has not been
// touched.
bool ConstruireLignes(const std::vector<TRangee>& rangees, bool calcules,
                      TLignesImpression<TLigneGroupeComposante>& lignes) {
  const int L = lignes.LignesParPage();
  // A page that holds no line would have its blocks placed modulo nothing.
  if (L <= 0) return false;
  for (std::size_t i = 0; i < rangees.size(); ++i) {
    const TRangee& r = rangees[i];
    if (r.Genre == 1) {
      // Counts the rows up to the next group or the end: with genres 1, 2, 3, 1 the first group
      // gets 2 and the last gets 0.
      std::size_t composantes = 0;
      while (i + 1 + composantes < rangees.size() && rangees[i + 1 + composantes].Genre != 1) ++composantes;
      // The blanks are added before the page position is measured, so they count in m, and a block
      // moved to the next page leaves them behind.
      if (!lignes.Vide()) lignes.AjouterBlancs(2);
      // A block prints its heading, its values and, with components, a second heading plus one
      // line each. The reserve adds the two blanks that follow: 3 components give 3 + 5 = 8, none
      // gives 2 + 2 = 4.
      const std::int64_t a = composantes > 0 ? static_cast<std::int64_t>(composantes) + 5 : 4;
      const std::int64_t m = lignes.Nombre() % static_cast<std::uint32_t>(L);
      // With L = 40 and m = 33, a reserve of 8 makes 41 and the block moves to the next page; at m
      // = 32 it stays. At the top of a page (m = 0) nothing is completed, so a block taller than a
      // page starts there and runs on.
      if (a + m > L && m > 0) lignes.CompleterPage();
      TLigneGC& t = lignes.Ajouter();
      t.Genre = 0;
      // Each column titled after what it prints.
      t.Textes = {Traduire("FicImpRessourceGroupeComposanteNom"), Traduire("FicImpRessourceGroupeComposanteEffectif"),
                  calcules ? Traduire("FicImpRessourceGroupeComposanteEffectifCalcule") : std::string(),
                  Traduire("FicImpRessourceGroupeComposanteNiveau"),
                  Traduire("FicImpRessourceGroupeComposanteOccupation")};
      // This line is added even when the group is not found; its texts then stay empty and the
      // block keeps the height counted above.
      TLigneGC v;
      v.Genre = 1;
      {
        TGardePosition garde(WinGroupe::Unite());
        // The helpers called without a number read the current record, so they may run only once
        // AllerA has reached the group.
        if (WinGroupe::Unite().AllerA(r.Numero)) {
          const TGroupe& g = *WinGroupe::Unite().Tampon();
          v.Textes[0] = Coupe(g.Nom.str(), 100);
          v.Textes[1] = WinGroupe::TexteEffectifGroupeCourant();
          if (calcules) v.Textes[2] = IGC2::Nombre(WinEffectif::EffectifCalculeRessourceCourante(TGenreRessource::Groupe));
          v.Textes[3] = Coupe(WinGroupe::NiveauGroupeCourant(), 100);
          v.Textes[4] = WinTauxOccupation::TexteOccupation(TGenreRessource::Groupe, r.Numero);
        }
      }
      lignes.Ajouter(std::move(v));
      if (composantes > 0) {
        TLigneGC& c = lignes.Ajouter();
        // Only slots 0, 1 and 4 are filled, because the name cell of a component line spans the
        // middle columns when drawn.
        c.Genre = 2;
        c.Textes[0] = Traduire("FicImpRessourceGroupeComposanteComposante");
        c.Textes[1] = Traduire("FicGroupNom");
        c.Textes[4] = Traduire("FicGroupEff");
      }
      continue;
    }
    TLigneGC c;
    c.Genre = 3;
    // Genre 2 is looked up among the classes and any other component among the parts; both fill
    // slots 1 and 4, so the drawing does not need to tell them apart.
    if (r.Genre == 2) {
      TGardePosition garde(WinClasse::Unite());
      if (WinClasse::Unite().AllerA(r.Numero)) {
        c.Textes[1] = Coupe(WinClasse::Unite().Tampon()->Nom.str(), 100);
        c.Textes[4] = WinClasse::TexteEffectifClasseCourante();
      }
    } else {
      TGardePosition garde(WinPartieDeClasse::Unite());
      if (WinPartieDeClasse::Unite().AllerA(r.Numero)) {
        c.Textes[1] = Coupe(WinPartieDeClasse::LibellePartieDeClasse(r.Numero, 3), 100);
        c.Textes[4] = WinPartieDeClasse::TexteEffectifPartieDeClasseCourante();
      }
    }
    lignes.Ajouter(std::move(c));
  }
  return true;
}

// Both sets of shares add up to 1900 and so fill the printable width. The single head count column
// takes 470, the room of the two columns of 235.
std::vector<double> Largeurs(double largeur, bool calcules) {
  const double u = largeur / 1900;
  if (calcules) return {480 * u, 235 * u, 235 * u, 475 * u, 475 * u};
  return {480 * u, 470 * u, 475 * u, 475 * u};
}

void Initialiser() {
  Traduction::AjouterTextes(IGC2::TextesImpGroupeComposante);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceGroupeComposante>(
          "TFicheImpRessourceGroupeComposante", [](TFicheImpRessourceGroupeComposante& f) { f.ExecuterEtLancer(); }),
      "ZEM", "GROUPE", "PARTIE");
}

}  // namespace FicImpRessourceGroupeComposante

TFicheImpRessourceGroupeComposante::TFicheImpRessourceGroupeComposante(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace F = FicImpRessourceGroupeComposante;
  using Traduction::Traduire;
  // A table with one record holds just the default group, so there is nothing to print.
  if (WinGroupe::Unite().Nombre() <= 1) MessageImpossible = Traduire("WinImpressionAucuneDonneeNaEteSaisie");
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicImpRessourceGroupeComposantePartiesDesGroupes"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpRessourceGroupeComposante", "FicImpRessourceGroupeComposanteTitreFenetre", 553, 397,
         F::NumeroImpression, true);
  Imprimante->SetA_Titre(Traduire("FicImpRessourceGroupeComposantePartiesDesGroupes"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // Counts groups only, leaving out their components: genres 1, 2, 3, 1 count as 2.
  const auto groupes = [](std::uint8_t choix) {
    std::uint32_t n = 0;
    for (const F::TRangee& r : F::Rangees(choix)) n += r.Genre == 1 ? 1 : 0;
    return n;
  };
  Imprimante->DefinirNombreSelection(groupes(2));
  Imprimante->DefinirNombreExtraction(groupes(1));
  Imprimante->DefinirNombreTout(groupes(0));
  Construire = [this](TQRVCLReport& report) { return Preparer(report); };
}

// Returns the number of lines to print, blanks and page filling included, or -1 when a page cannot
// hold a line.
int TFicheImpRessourceGroupeComposante::Preparer(TQRVCLReport& report) {
  namespace F = FicImpRessourceGroupeComposante;
  report.CoeffHauteurLigne = 1.2;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  report.CalculerLignesParPage();
  const int L = static_cast<int>(report.LignesParPage);
  if (L <= 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  auto impression = std::make_shared<TImpressionLignes<TLigneGroupeComposante>>();
  impression->Lignes = TLignesImpression<TLigneGroupeComposante>(L);
  // Read once and passed to both the lines and the columns, so the text slots and the column count
  // agree for the whole print.
  const bool calcules = F::EffectifsCalcules();
  const std::vector<F::TRangee> rangees = F::Rangees(Imprimante->Choix());
  // The returned value can be ignored here: the only refusal is a page without lines, already
  // ruled out above.
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"),
                                 [&] { F::ConstruireLignes(rangees, calcules, impression->Lignes); });
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression, calcules](TQRVCLReport& r, TQRVCLBande& bande) {
    // Clearing first keeps the columns from piling up if the callback runs again for the same
    // band.
    bande.ViderColonnes();
    const std::vector<double> largeurs = F::Largeurs(r.LargeurImprimable, calcules);
    const int n = static_cast<int>(largeurs.size());
    // Without computed head counts, columns 1 to 4 read slots 0, 1, 3 and 4, stepping over the
    // empty slot 2.
    for (int c = 1; c <= n; ++c) {
      // The text each column shows: the third only with computed head counts.
      const std::size_t texte = static_cast<std::size_t>(calcules || c < 3 ? c - 1 : c);
      bande.AjouterColonneMethode(
          0, 255, largeurs[static_cast<std::size_t>(c - 1)],
          [impression, texte, n](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& rc,
                                 std::intptr_t colonne) {
            if (!etat.LigneLue || !impression->Courante) return;
            const TLigneGroupeComposante& l = *impression->Courante;
            const Qt::Alignment haut = Qt::AlignTop;
            // The order matters: the fill would cover the text and the borders if it came after
            // them.
            const auto cellule = [&](const QRectF& zone, const QColor& fond, Qt::Alignment a, const std::string& t) {
              b.RemplirFond(zone, fond);
              b.DefinirPolice(Qt::black, true);
              b.EcrireTexte(zone, a | haut, t, false);
              b.TracerBordures(zone, Cotes::Tous);
            };
            const bool derniere = colonne == n;
            switch (l.Genre) {
              case 0: cellule(rc, ImpressionGroupeComposante::Gris, Qt::AlignHCenter, l.Textes[texte]); return;
              case 1:
                cellule(rc, Qt::white, colonne == 1 ? Qt::AlignLeft : Qt::AlignRight, l.Textes[texte]);
                return;
              case 2:
              case 3: {
                const QColor fond = l.Genre == 2 ? ImpressionGroupeComposante::Argent : QColor(Qt::white);
                const Qt::Alignment a = l.Genre == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
                // The name cell is drawn once, from column 2, over columns 2 to n - 1: 2 and 3 out
                // of four, 2 to 4 out of five. The columns it covers draw nothing themselves, and
                // column 1 stays bare on component lines.
                if (colonne == 1 && l.Genre == 2) cellule(rc, fond, a, l.Textes[0]);
                else if (colonne == 2) cellule(b.RectColonnes(rc, 2, n - 1), fond, a, l.Textes[1]);
                else if (derniere)
                  cellule(rc, fond, l.Genre == 2 ? Qt::AlignHCenter : Qt::AlignRight, l.Textes[4]);
                return;
              }
              // Blank lines, Genre 4, end here and get neither fill nor border.
              default: return;
            }
          },
          c);
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
