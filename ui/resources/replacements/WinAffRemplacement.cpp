/*
 * Reads and edits the links between a substitute and the subjects he can replace, and checks his
 * priority-1 ranges against his hours. The edits go straight to the relation table and no list is
 * kept here, so the rows must be listed again after an edit. Choosing subjects relies on a hook
 * that Initialiser declares and that is filled from elsewhere.
 */
#include "ui/resources/replacements/WinAffRemplacement.h"

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinAffRemplacement {

namespace {

namespace RM = WinRelationRemplacantMatiere;
// The owner kind of a teacher's availabilities.
constexpr std::uint8_t ArticleProfesseur = 0;

const Traduction::TTexte Textes[] = {
    {"WinAffRemplacementSelectionMatiereRemplacant", "Matières que le remplaçant peut remplacer"},
    {"WinAffRemplacementAnnuler", "Annuler"},
};

}  // namespace

void ListerRangsMatieresDuRemplacant(std::uint32_t professeur, TListeNumeros& liste) {
  Traces::ViderListe(liste);
  RM::ParcourirMatieresDuRemplacant(professeur, [&] {
    Traces::InsererTrie(
        Xi::RangDe(WinMatiere::Unite().Handle(), WinMatiere::Unite().NumeroCourant(),
                   WinMatiere::IndexLibelleCode),
        liste);
    return false;
  });
}

void RetirerMatieresDuRemplacant(std::uint32_t professeur, const TListeNumeros& matieres) {
  TListeNumeros relations;
  Traces::InitialiserListe(relations);
  // The matching relations are only collected here and are deleted once the traversal is over, so
  // it never walks over records being removed. `matieres` must be sorted, as the lookup is a
  // sorted search.
  RM::ParcourirMatieresDuRemplacant(professeur, [&] {
    std::uint32_t position = 0;
    if (Traces::ChercherTrie(RM::NumeroMatiereRelationCourante(), matieres, position))
      RM::AjouterRelationCouranteALaListe(relations);
    return false;
  });
  RM::SupprimerRelations(relations);
  Traces::LibererListe(relations);
}

void AffecterToutesLesMatieres(std::uint32_t professeur) {
  WinMatiere::ParcourirMatieres(WinMatiere::IndexLibelleCode, [&] {
    if (!WinMatiere::EstMatiereParDefaut())
      RM::CreerRelation(professeur, WinMatiere::Unite().NumeroCourant());
    return false;
  });
}

void AffecterMatieresEnseignees(std::uint32_t professeur) {
  RM::SupprimerRelationsDuRemplacant(professeur);
  // The assignment works on the current teacher, so it has to run inside AppliquerA, after the old
  // links are gone.
  WinProfesseur::Unite().AppliquerA(professeur, [] {
    RM::AffecterMatieresEnseigneesProfesseurCourant();
    return true;
  });
}

bool ChoisirMatieres(std::uint32_t professeur) {
  TGardePosition garde(WinMatiere::Unite());
  std::vector<std::uint32_t> matieres;
  // An unset hook is treated like a cancelled pop-up: false, with nothing created.
  if (!Services.SelectionnerMatieres || !Services.SelectionnerMatieres(matieres)) return false;
  for (std::uint32_t m : matieres) RM::CreerRelation(professeur, m);
  return true;
}

bool PlagesPriorite1Completes(std::uint32_t professeur, const TypeDomaineHebdomadaire& semaines) {
  const std::int64_t heures =
      WinProfesseur::Unite().Valeur(professeur, &TProfesseur::NombreHeuresP1);
  // The hours are turned into places, the unit of the ranges: 3 hours at 2 places per hour expect
  // 6.
  const std::int64_t attendu = heures * WinPreference::InfosBaseCourante().PlacesParHeure;
  for (int w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    std::int64_t total = 0;
    WinDisponibilite::ParcourirDisponibilitesArticleDuGenre(
        ArticleProfesseur, professeur, GenrePriorite1,
        [&](void*) {
          const TDisponibilite& d = *WinDisponibilite::Unite().Tampon();
          if (d.DomaineDisponibilite.Contient(w))
            total += static_cast<std::int64_t>(d.PlaceFin) - d.PlaceDebut + 1;
          return false;
        },
        nullptr, true, TypeDomaineHebdomadaire{});
    // Too many places fail just as too few do, and one such week settles the answer. A week
    // without ranges passes only when the hours are 0.
    if (total != attendu) return false;
  }
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("WinAffRemplacement::Services", "zem_ui_resources_replacements", Services,
                     {ZEM_CROCHET(TServices, SelectionnerMatieres, "FicListeAbsenceProfesseur")});
}

}  // namespace zem::WinAffRemplacement
