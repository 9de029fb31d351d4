/*
 * Adds, replaces or removes the resource links of several courses as one operation that is kept
 * whole or undone whole. The two public edits each pass a per-course step to Modifier, which holds
 * the checks, the journal, the grid updates and the result. Inside a step, returning false means a
 * write was refused and ends the run, while the shared change flag records that at least one link
 * was made or removed.
 */
#include "ui/resources/courses/WinEditionFiche.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "app/noyau/WinAffichage.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/WinGrill.h"
#include "ui/lists/WinAffMatiere.h"

namespace zem::WinEditionFiche {
namespace {

using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"WinEditionFicheConsultation", "La base est ouverte en consultation : les cours ne peuvent pas être modifiés."},
    {"WinEditionFicheNonEcrit",
     "La modification des cours n'a pas pu être enregistrée : rien n'a été changé."},
    {"WinEditionFicheAucunCours", "Aucun cours n'est sélectionné."},
};

// False when the unit is not open or the record cannot be copied; Modifier then skips that course
// without counting it as a refusal.
bool Lire(std::uint32_t cours, TCours& k) {
  auto& u = WinCours::Unite();
  return u.Handle() && u.CopierArticle(cours, &k);
}

// The link numbers are gathered into a list first, so that callers delete links after the walk
// over them has ended and not during it.
std::vector<std::uint32_t> LiensDe(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  std::vector<std::uint32_t> liens;
  WinAffMatiere::PourLesLiensDuCours(cours, genre, WinPeriode::AnneeComplete,
                                     [&](const TRelationCoursRessource& r, std::uint32_t numero) {
                                       if (r.Ressource == ressource) liens.push_back(numero);
                                     });
  return liens;
}

// The changes of every course made under one journal, the grids told
// before and after; a refused write undoes them all.
template <class F>
TResultat Modifier(const std::vector<std::uint32_t>& cours, F&& changer) {
  TResultat r;
  if (WinFichier::EnConsultation()) {
    r.Refus = Traduire("WinEditionFicheConsultation");
    return r;
  }
  if (cours.empty()) {
    r.Refus = Traduire("WinEditionFicheAucunCours");
    return r;
  }
  // Both checks above return before this call, so a refusal there leaves the grids untouched; past
  // it, the matching call with true is reached whether the writes succeed or not.
  WinGrill::ActualiserListeCoursDansGrilles(cours, false);
  bool ecrit = true;
  {
    // The inner block ends the journal's life before the grids are told the second time.
    Xi::TJournal journal;
    for (const std::uint32_t c : cours) {
      TCours k{};
      if (!Lire(c, k)) continue;
      if (!changer(c, k, r.Change)) {
        ecrit = false;
        break;
      }
    }
    if (!ecrit || journal.ChangementRefuse()) {
      journal.Annuler();
      ecrit = false;
    }
  }
  WinGrill::ActualiserListeCoursDansGrilles(cours, true);
  if (!ecrit) {
    // Courses handled before the refusal may have set the flag already; after Annuler it must not
    // report them.
    r.Change = false;
    r.Refus = Traduire("WinEditionFicheNonEcrit");
    return r;
  }
  if (r.Change) {
    UniteTable::SignalerBaseModifiee();
    WinAffichage::TCalculDureesCours::Invalider();
    ApresModification();
  }
  return r;
}

}  // namespace

TResultat AjouterRessources(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                            const std::vector<std::uint32_t>& ressources, std::uint32_t remplacee) {
  return Modifier(cours, [&](std::uint32_t c, const TCours& k, bool& change) {
    // Zero means a plain addition. Otherwise the old links go before the new ones are looked up
    // and made.
    if (remplacee != 0)
      for (const std::uint32_t lien : LiensDe(c, genre, remplacee)) {
        if (!WinRelationCoursRessource::SupprimerRelation(lien)) return false;
        change = true;
      }
    for (const std::uint32_t res : ressources) {
      // A course that already has the resource keeps its link as it is, so adding to a mixed
      // selection completes only the courses lacking it.
      if (res == 0 || !LiensDe(c, genre, res).empty()) continue;
      if (!WinRelationCoursRessource::CreerRelation(c, res, genre, k.DomainePotentiel)) return false;
      change = true;
    }
    return true;
  });
}

TResultat EnleverRessource(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                           std::uint32_t ressource) {
  return Modifier(cours, [&](std::uint32_t c, const TCours&, bool& change) {
    for (const std::uint32_t lien : LiensDe(c, genre, ressource)) {
      if (!WinRelationCoursRessource::SupprimerRelation(lien)) return false;
      change = true;
    }
    return true;
  });
}

void ApresModification() {
  // Cleared before the selection is made again, so that SelectionnerCours runs with the flag
  // already false.
  WinAffCours::SelectionDepuisGrille = false;
  WinAffCours::SelectionnerCours(WinAffCours::CopierSelectionCours());
  WinAffichage::MenusAActualiser = true;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }
void Finaliser() {}

}  // namespace zem::WinEditionFiche
