/*
 * Stores pairs of a substitute teacher and a subject, and walks them in either direction through
 * an index that begins with the known side. CreerRelation turns away missing and default records
 * before it touches the table, and the unique index turns away a pair already there. The subjects
 * a teacher teaches are worked out from his course links, gathered in a sorted list and passed
 * back to CreerRelation, so that assignment can be repeated. Deleting a teacher's pairs is a walk
 * whose action deletes and answers false to go on.
 */
#include "model/relations/WinRelationRemplacantMatiere.h"

#include <utility>

#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"

namespace zem::WinRelationRemplacantMatiere {

namespace {

using R = TRelationRemplacantMatiere;
namespace RCR = WinRelationCoursRessource;

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationRemplacantMatiere", "RelationRemplacantMatiere",
                    "la relationRemplacantMatiere");
  t.MotsCommandes("RELATIONSREMPLACANTMATIERE", WinTraitement::TGenreMot::Feminin);
  t.Reference(&R::NumeroRemplacant, "NumeroRemplacant", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = BitProfesseur,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Reference(&R::NumeroMatiere, "NumeroMatiere", "MATIERE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = BitMatiere,
               .ChampsDescription = {WinMatiere::DecrireLibelle}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::NumeroRemplacant, 4)
      .Champ(&R::NumeroMatiere, 8);
  // Old-format files before version 10: the teacher as a place of the old
  // resource section, the subject as a place of the subject section; a pair
  // naming a missing or default record of either is passed over.
  t.DispositionAncienFormat(TailleAvantVersion10, AvantVersion(10))
      .Constante(&R::NumeroRemplacant, 0)
      .Correspondance(&R::NumeroMatiere, 4, TCopieAbsente::Refuser)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        // The first four bytes hold the teacher's place in the old resource section, which the
        // service turns into a number; the constant 0 above only fills the field until then.
        // Without the service the teacher stays 0 and the pair is refused.
        const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
        r.NumeroRemplacant = trouver ? trouver(OctetsFichier::Lire32(f)) : 0;
        return r.NumeroRemplacant != 0 &&
               r.NumeroRemplacant != WinProfesseur::NumeroProfesseurParDefaut() &&
               r.NumeroMatiere != WinMatiere::NumeroMatiereParDefaut();
      });
  // A pair an old file holds twice is read once: the second stands for the
  // first and is counted among the records the reading left out, where it
  // used to stop the reading of the whole base.
  t.D.DoublonAncienVersExistant = true;
  using Comparai::ComparaisonCardinaux;
  // The two indexes hold the same fields in opposite order, because a walk needs the side it
  // starts from as the first segment. Uniqueness is asked of one of them, which is enough to cover
  // the pair.
  t.Index(IndexRemplacantMatiere, true)
      .Segment(&R::NumeroRemplacant, ComparaisonCardinaux)
      .Segment(&R::NumeroMatiere, ComparaisonCardinaux);
  t.Index(IndexMatiereRemplacant, false)
      .Segment(&R::NumeroMatiere, ComparaisonCardinaux)
      .Segment(&R::NumeroRemplacant, ComparaisonCardinaux);
  t.Decrire(DecrireRemplacant, "Remplacant", &R::NumeroRemplacant)
      .Decrire(DecrireMatiere, "Matiere", &R::NumeroMatiere);
  return std::move(t).Description();
}

// The subject a teaching link of the current teacher teaches: the link's
// own, else the course's.
std::uint32_t MatiereDuLienCourant() {
  // Both 0 and the default subject count as having no subject of its own. A link with subject 12
  // on a course of subject 5 gives 12; a link with 0 on the same course gives 5.
  const std::uint32_t propre = RCR::Unite().Tampon()->Matiere;
  if (propre != 0 && propre != WinMatiere::NumeroMatiereParDefaut()) return propre;
  // This may itself be 0 or the default subject, so the caller tests the result again.
  return WinCours::MatiereCoursCourant();
}

}  // namespace

TTableDe<TRelationRemplacantMatiere>& Unite() {
  static TTableDe<TRelationRemplacantMatiere> unite(Description());
  return unite;
}

bool AllerALaRelation(std::uint32_t professeur, std::uint32_t matiere) {
  return Unite().AllerALaCle(IndexRemplacantMatiere, [&](R& r) {
    r.NumeroRemplacant = professeur;
    r.NumeroMatiere = matiere;
  });
}

bool ExisteRelation(std::uint32_t professeur, std::uint32_t matiere) {
  // A table that is not open holds no pair; the test comes before the guard, which needs a table
  // to keep the position of.
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  return AllerALaRelation(professeur, matiere);
}

bool CreerRelation(std::uint32_t professeur, std::uint32_t matiere) {
  // The default records exist, so the existence test alone would let them through; they are
  // compared separately.
  if (!WinProfesseur::ExisteProfesseur(professeur) ||
      professeur == WinProfesseur::NumeroProfesseurParDefaut() ||
      !WinMatiere::ExisteMatiere(matiere) || matiere == WinMatiere::NumeroMatiereParDefaut())
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.NumeroRemplacant = professeur;
    r.NumeroMatiere = matiere;
  });
}

bool ParcourirMatieresDuRemplacant(std::uint32_t professeur, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexRemplacantMatiere, &R::NumeroRemplacant, professeur,
                                WinMatiere::Unite(), &R::NumeroMatiere, action);
}

bool ParcourirMatieresDuRemplacantCourant(const std::function<bool()>& action) {
  return ParcourirMatieresDuRemplacant(WinProfesseur::Unite().NumeroCourant(), action);
}

bool ParcourirRemplacantsDeMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMatiereRemplacant, &R::NumeroMatiere, matiere,
                                WinProfesseur::Unite(), &R::NumeroRemplacant, action);
}

bool ParcourirRemplacantsDeMatiereCourante(const std::function<bool()>& action) {
  return ParcourirRemplacantsDeMatiere(WinMatiere::Unite().NumeroCourant(), action);
}

std::uint32_t NombreDeMatieresDuRemplacant(std::uint32_t professeur) {
  // The count comes from the numbers the index gives, so no subject is made current, unlike in the
  // walk above.
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexRemplacantMatiere, [&](R& r) { r.NumeroRemplacant = professeur; },
              [&](const R& r) { return r.NumeroRemplacant == professeur; })
          .size());
}

bool AjouterRelationCouranteALaListe(TListeNumeros& liste) {
  Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

// The outcome of the deletion is dropped on purpose of the walk: a record that cannot be deleted
// does not stop the ones after it.
bool SupprimerRelationCouranteEtContinuer() {
  SupprimerRelationCourante(false);
  return false;
}

// Differs from the action above by its answer: true when the record went, for callers that need to
// know which ones failed.
bool EssayerSupprimerRelationCourante() { return SupprimerRelationCourante(false); }

void SupprimerRelationsDuRemplacant(std::uint32_t professeur) {
  ParcourirMatieresDuRemplacant(professeur, &SupprimerRelationCouranteEtContinuer);
}

// Adds to the list it is given without initialising it; the caller does that first. The action
// answers false throughout, so the walk runs over the teacher's links to the end.
void ListerMatieresEnseigneesProfesseurCourant(TListeNumeros& liste) {
  RCR::ParcourirCoursDeRessourceCourante(
      RCR::Professeur, WinCours::Enseignement,
      [&](void*) {
        const std::uint32_t matiere = MatiereDuLienCourant();
        if (matiere != 0 && matiere != WinMatiere::NumeroMatiereParDefaut())
          Traces::InsererTrie(matiere, liste);
        return false;
      },
      nullptr, true, false, false, WinDomaine::AnneeComplete);
}

// The subjects are gathered completely before the first pair is created, so the course walk is
// over when the table changes. The list counts from 1, and with Nombre at 0 the loop does not run.
// Answers of CreerRelation are ignored, since false for a pair already recorded is a normal case
// here.
void AffecterMatieresEnseigneesProfesseurCourant() {
  TListeNumeros matieres;
  Traces::InitialiserListe(matieres);
  ListerMatieresEnseigneesProfesseurCourant(matieres);
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  for (std::uint32_t i = 1; i <= matieres.Nombre; ++i)
    CreerRelation(professeur, matieres.Valeur(i));
  Traces::LibererListe(matieres);
}

void Initialiser() { Unite().Reinitialiser(); }

// Releases the stocks only; this table lends no service pointers that would have to be cleared
// first.
void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationRemplacantMatiere
