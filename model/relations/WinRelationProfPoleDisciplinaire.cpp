/*
 * Records which teachers belong to which pole, one record per pair, with an index for each
 * direction of reading. Searches and deletions act on the current link of one shared table object,
 * and a search overwrites its buffer. The walks also move the current teacher or pole, and a guard
 * puts that position back. Deleting all the links of a pole works from the current pole, so the
 * version that takes a number goes through AppliquerA.
 */
#include "model/relations/WinRelationProfPoleDisciplinaire.h"

#include <utility>

#include "model/relations/WinPoleDisciplinaire.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinRelationProfPoleDisciplinaire {

namespace {

using R = TRelationProfPole;

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONPROFPOLE", CodeTable, "RelationProfPole", "RelationProfPole",
                    "la relationProfPole");
  t.Reference(&R::Professeur, "NumeroProf", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 28,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Reference(&R::Pole, "NumeroPole", "POLEDISCIPLINAIRE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinPoleDisciplinaire::DecrireLibelle}});
  t.Disposition(TailleFichier).Champ(&R::Ident, 0).Champ(&R::Professeur, 4).Champ(&R::Pole, 8);
  // Unique on the pair, so a teacher is in a pole at most once; the pole leads, which groups the
  // links for ParcourirProfesseursDuPole.
  t.Index(IndexPoleProfesseur, true)
      .Segment(&R::Pole, Comparai::ComparaisonCardinaux)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux);
  // The same pairs grouped by teacher, for ParcourirPolesDuProfesseur. Uniqueness is already
  // ensured by the index above.
  t.Index(IndexProfesseurPole, false)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::Pole, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireProfesseur, "Professeur", &R::Professeur).Decrire(DecrirePole, "Pole", &R::Pole);
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationProfPole>& Unite() {
  static TTableDe<TRelationProfPole> unite(Description());
  return unite;
}

bool AllerALaRelationProfPole(std::uint32_t pole, std::uint32_t professeur) {
  R* r = Unite().Tampon();
  if (!r) return false;
  r->Pole = pole;
  r->Professeur = professeur;
  return Unite().ChercherExact(IndexPoleProfesseur);
}

// The guard undoes the move made by the search, so the caller's current link survives the
// question.
bool ExisteRelationProfPole(std::uint32_t pole, std::uint32_t professeur) {
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  return AllerALaRelationProfPole(pole, professeur);
}

// The teacher comes first here, the pole first in the two routines above. Missing or default ends
// are refused before anything is created.
bool CreerRelationProfPole(std::uint32_t professeur, std::uint32_t pole) {
  if (!WinProfesseur::ExisteProfesseur(professeur) ||
      professeur == WinProfesseur::NumeroProfesseurParDefaut() ||
      !WinPoleDisciplinaire::ExistePoleDisciplinaire(pole) ||
      pole == WinPoleDisciplinaire::NumeroPoleDisciplinaireParDefaut())
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur = professeur;
    r.Pole = pole;
  });
}

// Shaped as a walk action: it returns false whatever the deletion gave, because true would end the
// walk with links still to delete.
bool SupprimerRelationProfPoleParcourue() {
  SupprimerRelationProfPoleCourante(false);
  return false;
}

// True is returned even when the pole had no links, so the result says nothing about how many were
// deleted.
bool SupprimerRelationsDuPoleCourant() {
  ParcourirRelationsProfPoleDePoleCourante(&SupprimerRelationProfPoleParcourue);
  return true;
}

void SupprimerRelationsDuPole(std::uint32_t pole) {
  WinPoleDisciplinaire::Unite().AppliquerA(pole, &SupprimerRelationsDuPoleCourant);
}

bool ParcourirProfesseursDuPole(std::uint32_t pole, const std::function<bool()>& action) {
  if (!Unite().Handle() || !WinProfesseur::Unite().Handle()) return false;
  TGardePosition professeurs(WinProfesseur::Unite());
  return Unite().Parcourir(
      IndexPoleProfesseur,
      [&] { return WinProfesseur::AllerAuProfesseur(Unite().Tampon()->Professeur) && action(); },
      [&] { return Unite().Tampon()->Pole == pole; });
}

bool ParcourirProfesseursDuPoleCourant(const std::function<bool()>& action) {
  return ParcourirProfesseursDuPole(WinPoleDisciplinaire::Unite().NumeroCourant(), action);
}

// Mirror of the walk over a pole's teachers: here the poles are moved and restored, and the index
// led by the teacher is used.
bool ParcourirPolesDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action) {
  if (!Unite().Handle() || !WinPoleDisciplinaire::Unite().Handle()) return false;
  TGardePosition poles(WinPoleDisciplinaire::Unite());
  return Unite().Parcourir(
      IndexProfesseurPole,
      [&] {
        return WinPoleDisciplinaire::AllerAuPoleDisciplinaire(Unite().Tampon()->Pole) && action();
      },
      [&] { return Unite().Tampon()->Professeur == professeur; });
}

bool ParcourirPolesDuProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirPolesDuProfesseur(WinProfesseur::Unite().NumeroCourant(), action);
}

// Counts the link records themselves, without making any teacher current.
std::uint32_t NombreDeProfesseursDuPole(std::uint32_t pole) {
  std::uint32_t n = 0;
  ParcourirRelationsProfPoleDePole(pole, [&] {
    ++n;
    return false;
  });
  return n;
}

// Looks at the current link only and searches for nothing. The number is tested first, so the
// buffer is not read when no link is current.
bool RelationDuProfesseur(std::uint32_t professeur) {
  return Unite().NumeroCourant() != 0 && Unite().Tampon()->Professeur == professeur;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationProfPoleDisciplinaire
