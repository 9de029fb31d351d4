/*
 * Changes the length or frequency of a course and deletes lists of courses, each as one operation
 * that is applied whole or not at all. Each public function first gives way to the matching hook
 * in Services when one is set. Otherwise it checks the request against a copy of the record, then
 * makes its writes inside DansUnJournal, and only after that signals the base as modified.
 * Refusals are raised as EZem with a translated text; a false result from the two modifiers means
 * that the values were already those asked for.
 */
#include "model/courses/ListeCoursOperations.h"

#include <algorithm>
#include <functional>
#include <string>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::ListeCoursOperations {

namespace {

namespace C = WinCours;
using Traduction::Traduire;

const Traduction::TTexte TextesListeCoursOperations[] = {
    {"ListeCoursOperations_DureeImpossible", "La durée de ce cours ne peut pas être modifiée."},
    {"ListeCoursOperations_DureeHorsJournee",
     "Avec cette durée, le cours dépasserait la fin de sa journée."},
    {"ListeCoursOperations_DureeFils",
     "Avec cette durée, un cours fils dépasserait la fin de son cours père."},
    {"ListeCoursOperations_FrequenceImpossible",
     "La fréquence d'un cours placé ne peut pas être modifiée."},
    {"ListeCoursOperations_ConfirmerSuppression", "Voulez-vous supprimer %d cours ?"},
    {"ListeCoursOperations_SuppressionImpossible", "Les cours n'ont pas pu être supprimés."},
};

[[noreturn]] void Refuser(const char* cle) { throw EZem(Traduire(cle)); }

// The change run inside one journal, with the course table's position kept:
// whatever raises undoes every record it wrote.
void DansUnJournal(const std::function<void()>& changer) {
  // Declared before the journal, so it is destroyed after it: the position is put back once the
  // journal has ended.
  TGardePosition garde(C::Unite());
  Xi::TJournal journal;
  try {
    changer();
    // A refusal noted by the journal without an exception is turned into one here, inside the try,
    // so that it too goes through Annuler.
    if (journal.ChangementRefuse()) Refuser("ListeCoursOperations_DureeImpossible");
  } catch (...) {
    journal.Annuler();
    throw;
  }
}

TCours Lire(std::uint32_t cours) {
  if (cours == 0 || !C::AllerAuCours(cours)) Refuser("ListeCoursOperations_DureeImpossible");
  // Returned by value: the caller keeps the state from before the change while the table's buffer
  // moves on to other records.
  return *C::Unite().Tampon();
}

}  // namespace

bool ModifierDureeCours(std::uint32_t cours, std::int32_t duree) {
  if (Services.ModifierDureeCours) return Services.ModifierDureeCours(cours, duree);
  TGardePosition garde(C::Unite());
  const TCours c = Lire(cours);
  if (duree < 1 || c.Parente == C::CoursFils || c.StatutCours != C::Enseignement)
    Refuser("ListeCoursOperations_DureeImpossible");
  if (c.Duree == duree) return false;
  if (c.Parente == C::CoursPereDeFils) {
    bool depasse = false;
    C::ParcourirCoursFilsParIndex(cours, [&] {
      const TCours& f = *C::Unite().Tampon();
      // A child's place is compared directly with the father's length, so it counts from the
      // father's start. A child at place 2 with length 2 ends at 4, and a father's length of 3 is
      // refused.
      depasse = depasse || f.Place + f.Duree > duree;
      return depasse;
    });
    if (depasse) Refuser("ListeCoursOperations_DureeFils");
  }
  const bool place = C::EstPlace(c.Etat) && c.Place < C::PlaceNonPlace();
  if (place) {
    // At least 1, so that the modulo below cannot divide by zero.
    const std::int32_t parJour =
        std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour, 1);
    // With 10 places per day, a course at place 27 starts at place 7 of its day: a length of 3
    // ends exactly at 10 and is accepted, 4 is refused.
    if (c.Place % parJour + duree > parJour) Refuser("ListeCoursOperations_DureeHorsJournee");
  }
  DansUnJournal([&] {
    // Off its place, given its length, and back where it was.
    if (place) {
      C::PlacerCoursCourant(C::NonPlace, c.EstExtrait, c.DomaineCours, c.Periode,
                            C::PlaceNonPlace());
      // Each step acts on the current course, so the record is sought again after the course has
      // been unplaced and again before it is placed back.
      if (!C::AllerAuCours(cours)) Refuser("ListeCoursOperations_DureeImpossible");
    }
    if (!C::ModifierDureeCoursCourant(duree)) Refuser("ListeCoursOperations_DureeImpossible");
    if (place) {
      if (!C::AllerAuCours(cours)) Refuser("ListeCoursOperations_DureeImpossible");
      C::PlacerCoursCourant(c.Etat, c.EstExtrait, c.DomaineCours, c.Periode, c.Place);
    }
    // The record is read again to check the outcome: if the course did not return to its former
    // state and place with the new length, the refusal undoes the three steps together.
    const TCours n = Lire(cours);
    if (n.Duree != duree || n.Etat != c.Etat || n.Place != c.Place)
      Refuser("ListeCoursOperations_DureeImpossible");
  });
  UniteTable::SignalerBaseModifiee();
  return true;
}

bool ModifierFrequenceCours(std::uint32_t cours, std::uint8_t periode,
                            std::uint8_t choixSemaine) {
  if (Services.ModifierFrequenceCours)
    return Services.ModifierFrequenceCours(cours, periode, choixSemaine);
  TGardePosition garde(C::Unite());
  const TCours c = Lire(cours);
  // Only a course in one of these two states can change frequency, so no placement has to be
  // undone and redone as for the length.
  if (c.Parente == C::CoursFils || (c.Etat != C::EnEchec && c.Etat != C::NonPlace))
    Refuser("ListeCoursOperations_FrequenceImpossible");
  if (c.Periode == periode && c.ChoixSemaine == choixSemaine) return false;
  DansUnJournal([&] {
    if (c.Periode != periode && !C::ModifierPeriodeCoursCourant(periode))
      Refuser("ListeCoursOperations_DureeImpossible");
    // The period change has its own write, so the record is sought again before the buffer is
    // altered and the week choice is added to the record as it now stands.
    if (!C::AllerAuCours(cours)) Refuser("ListeCoursOperations_DureeImpossible");
    TCours& t = *C::Unite().Tampon();
    if (t.ChoixSemaine != choixSemaine) {
      t.ChoixSemaine = choixSemaine;
      if (!Xi::Modifier(C::Unite().Handle())) Refuser("ListeCoursOperations_DureeImpossible");
    }
  });
  UniteTable::SignalerBaseModifiee();
  return true;
}

std::vector<std::uint32_t> SupprimerCours(const std::vector<std::uint32_t>& cours) {
  if (Services.SupprimerCours) return Services.SupprimerCours(cours);
  // Keeps the caller's order and drops zeros, unknown numbers, child courses and repeats: {5, 0,
  // 5, 9} with 9 a child course gives {5}, and the question then counts one course.
  std::vector<std::uint32_t> retenus;
  {
    TGardePosition garde(C::Unite());
    for (const std::uint32_t n : cours)
      if (n != 0 && C::AllerAuCours(n) && C::Unite().Tampon()->Parente != C::CoursFils &&
          std::find(retenus.begin(), retenus.end(), n) == retenus.end())
        retenus.push_back(n);
  }
  if (retenus.empty()) return retenus;
  const std::string question = Traduction::TraduireFormat(
      "ListeCoursOperations_ConfirmerSuppression", static_cast<int>(retenus.size()));
  // Any answer other than yes gives an empty list, the same result as when nothing could be
  // retained.
  if (VclDialogue::AfficherMessage(true, question, "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return {};
  try {
    DansUnJournal([&] {
      for (const std::uint32_t n : retenus)
        if (!C::SupprimerCours(n, false)) Refuser("ListeCoursOperations_SuppressionImpossible");
    });
  } catch (const EZem&) {
    // The journal has already been undone at this point. The text is replaced because the refusals
    // raised by DansUnJournal itself speak of the course's length.
    Refuser("ListeCoursOperations_SuppressionImpossible");
  }
  UniteTable::SignalerBaseModifiee();
  return retenus;
}

void Initialiser() {
  // These are the texts that Refuser and the confirmation question look up by key. The hooks
  // declared next replace the code above only once they are filled.
  Traduction::AjouterTextes(TextesListeCoursOperations);
  Crochets::Declarer("ListeCoursOperations::Services", "zem_model", Services,
                     {ZEM_CROCHET(TServices, SupprimerCours, "WinEtatCours"),
                      ZEM_CROCHET(TServices, ModifierDureeCours, "WinAffCoursModification"),
                      ZEM_CROCHET(TServices, ModifierFrequenceCours, "WinAffCoursModification")});
}

}  // namespace zem::ListeCoursOperations
