/*
 * Keeps next year's alignments, each with a subject and a colour, and dissolves them. The
 * functions act on the current record of the table behind Unite(). Dissolving hands each subject
 * to WinAlignementMatierePrevisionnel, which may create new alignments in this same table, so the
 * position has to be found again before the last deletions. Other functions go from the current
 * service to its alignment, or from an alignment to its first service, whose class level guides
 * the choice of a colour.
 */
#include "model/forecast/WinAlignementPrevisionnel.h"

#include <utility>
#include <vector>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "framework/Format.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"

namespace zem::WinAlignementPrevisionnel {

namespace {

using A = TAlignementPrevisionnel;

// Padded to eight digits: 0x00FFFF gives "$0000FFFF" and SansCouleur gives "$1FFFFFFF".
std::string TexteCouleur(std::uint32_t couleur) { return Format("$%.8X", couleur); }

TDescriptionTable Description() {
  TDescripteur<A> t(NomTable, CodeTable, "AlignementPrevisionnel", "AlignementPrevisionnel",
                    "l'alignementPrevisionnel");
  t.MotsCommandes("ALIGNEMENTSPREVISIONNELS", WinTraitement::TGenreMot::Masculin);
  // An alignment outlives its subject: when that is deleted it falls back to the default one,
  // whereas the alignment's subject records are deleted with theirs.
  t.Reference(&A::Matiere, "NumeroMatiere", "MATIERE",
              {.Champ = ChampMatiere,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = BitMatiere,
               .ChampsDescription = {WinMatiere::DecrireLibelle}});
  t.Disposition(TailleFichier).Champ(&A::Ident, 0).Champ(&A::Matiere, 4).Champ(&A::Couleur, 8);
  // The old subject is a place that must be matched to a record, while the colour is copied as it
  // stands.
  t.DispositionAncienFormat(TailleAvant10, AvantVersion(10))
      .Correspondance(&A::Matiere, 0, TCopieAbsente::Refuser)
      .Champ(&A::Couleur, 4);
  t.Index(IndexMatiere, false).Segment(&A::Matiere, Comparai::ComparaisonCardinaux);
  t.Modificateur(ChampMatiere, &A::Matiere, TOptionsModificateur{.Mot = "MATIERE"})
      .Modificateur(ChampCouleur, &A::Couleur, TOptionsModificateur{.Mot = "COULEUR"});
  t.Decrire(3, "Matiere", &A::Matiere).DecrireTexte(4, "Couleur", [](const A& a) {
    return TexteCouleur(a.Couleur);
  });
  // Merge: every alignment of the other base is a new one (those its
  // services find in this base are taken away once the services are merged).
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion&) -> std::uint32_t {
    // The answer is the number of the inserted record, or 0 when the insertion fails.
    return Unite().InsererCourant() ? Unite().NumeroCourant() : 0;
  };
  t.Cascade("ALIGNEMENTMATIEREPREVISIONNEL.NumeroAlignementPrevisionnel")
      .Cascade("COURSPREVISIONNEL.NumeroAlignementPrev");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TAlignementPrevisionnel>& Unite() {
  static TTableDe<TAlignementPrevisionnel> unite(Description());
  return unite;
}

bool CreerAlignementPrevisionnel(std::uint32_t matiere, std::uint32_t couleur) {
  // The default subject is accepted here, unlike in the alignment's subject records, because an
  // alignment that mixes subjects carries it.
  if (!WinMatiere::ExisteMatiere(matiere)) return false;
  return Unite().Creer([&](void* a) {
    A& r = *static_cast<A*>(a);
    r.Matiere = matiere;
    r.Couleur = couleur;
  });
}

std::string TexteCouleurAlignementPrevisionnelCourant() {
  return Unite().NumeroCourant() ? TexteCouleur(Unite().Tampon()->Couleur) : std::string();
}

void DissoudreAlignementPrevisionnelCourant() {
  // Kept because the walk below can leave another alignment current.
  const std::uint32_t n = Unite().NumeroCourant();
  if (n == 0) return;
  WinAlignementMatierePrevisionnel::ParcourirAlignementsMatierePrevisionnelsDeLAlignement(n, [] {
    WinAlignementMatierePrevisionnel::RetirerAlignementMatiereCourant();
    return false;
  });
  // Taking out a subject that had teachers creates alignments, and each creation moves the current
  // record. Without this return, the course deletion below, which works on the current alignment,
  // could strike a new one.
  if (!Unite().AllerA(n)) return;
  WinCoursPrevisionnel::SupprimerCoursPrevisionnelDeLAlignementCourant();
  Unite().Supprimer(n, false);
}

bool DissoudreAlignementPrevisionnel(std::uint32_t alignement) {
  if (!Unite().Handle()) return false;
  // Taken before the move, so that the position it holds is the caller's.
  TGardePosition garde(Unite());
  if (!Unite().AllerA(alignement)) return false;
  DissoudreAlignementPrevisionnelCourant();
  return true;
}

void DissoudreAlignementDuServiceCourant() {
  if (AllerALAlignementDuServiceCourant()) DissoudreAlignementPrevisionnelCourant();
}

// Follows two links: a service naming subject record 12, itself in alignment 5, makes alignment 5
// current. A 0 at either step answers false without moving this table.
bool AllerALAlignementDuServiceCourant() {
  const std::uint32_t sujet =
      WinServicePrevisionnel::AlignementMatierePrevisionnelServicePrevisionnelCourant();
  if (sujet == 0) return false;
  const std::uint32_t alignement = WinAlignementMatierePrevisionnel::Unite().Valeur(
      sujet, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
  return alignement != 0 && Unite().AllerA(alignement);
}

// The match is exact: 0x99FFFF gives 1, while SansCouleur or any colour outside the palette gives
// -1.
int IndiceCouleurAlignementPrevisionnelCourant() {
  if (Unite().NumeroCourant() == 0) return -1;
  for (std::size_t i = 0; i < Palette.size(); ++i)
    if (Palette[i] == Unite().Tampon()->Couleur) return static_cast<int>(i);
  return -1;
}

namespace {

// The level of the class of the alignment's first service; 1 when none.
std::uint32_t NiveauPremierService(std::uint32_t alignement) {
  std::uint32_t niveau = 1;
  // Returning true stops the walk at the first service, and with no service the initial 1 stands.
  WinServicePrevisionnel::ParcourirServicesPrevisionnelsDeLAlignement(alignement, [&] {
    niveau = WinClasse::Unite().Valeur(WinServicePrevisionnel::ClasseServicePrevisionnelCourant(),
                                       &TClasse::Niveau);
    return true;
  });
  return niveau;
}

}  // namespace

std::uint32_t NiveauPremierServiceAlignementPrevisionnelCourant() {
  return NiveauPremierService(Unite().NumeroCourant());
}

// Counts the palette colours over the alignments of that level, then takes the smallest count. If
// the first two colours are used once and the third not at all, the answer is the third, 0x99FFCC;
// with no alignment at that level it is the first. Alignments without services count as level 1.
std::uint32_t ChoisirCouleurAlignementPrevisionnel(std::uint32_t niveau) {
  std::array<std::uint32_t, Palette.size()> nombres{};
  Unite().Parcourir(IndexMatiere, [&] {
    const int i = IndiceCouleurAlignementPrevisionnelCourant();
    // The test on i comes first: it keeps -1 from being used as an array index and spares the
    // service walk for colours outside the palette.
    if (i >= 0 && NiveauPremierServiceAlignementPrevisionnelCourant() == niveau)
      ++nombres[static_cast<std::size_t>(i)];
    return false;
  });
  std::size_t choix = 0;
  // The strict comparison keeps the earliest colour among equal counts.
  for (std::size_t i = 1; i < Palette.size(); ++i)
    if (nombres[i] < nombres[choix]) choix = i;
  return Palette[choix];
}

bool ParcourirAlignementsPrevisionnelsDeLaMatiere(std::uint32_t matiere,
                                                  const std::function<bool()>& action) {
  // Several alignments may share a subject, as this index is not unique, and the walk visits each
  // of them.
  return Unite().ParcourirLaCle(
      IndexMatiere, [&](A& a) { a.Matiere = matiere; },
      [&](const A& a) { return a.Matiere == matiere; }, action);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinAlignementPrevisionnel
