/*
 * Describes the table that links teachers to alignment subjects and gives the ways to reach,
 * create and walk its records. Description sets out the references, file layouts and two indexes
 * once, when Unite is first called, and the other functions go through Unite. The two indexes hold
 * the same pair in opposite orders, one for each direction of walking.
 */
#include "model/forecast/WinRelationAlignementMatiere.h"

#include <utility>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/resources/WinProfesseur.h"
#include "store/OctetsFichier.h"

namespace zem::WinRelationAlignementMatiere {

namespace {

using R = TRelationAlignementMatiere;
namespace AM = WinAlignementMatierePrevisionnel;

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationAlignementMatiere", "RelationAlignementMatiere",
                    "la relationAlignementMatiere");
  t.MotsCommandes("RELATIONSALIGNEMENTMATIERE", WinTraitement::TGenreMot::Feminin);
  // A deleted teacher takes its links with it, and the default teacher is kept out of the table.
  t.Reference(&R::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = BitProfesseur,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Reference(&R::AlignementMatierePrevisionnel, "NumeroAlignementMatiere", AM::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {3, 4}});
  // Three 4-byte values make up the 12 bytes of the record; Position is not written.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Professeur, 4)
      .Champ(&R::AlignementMatierePrevisionnel, 8);
  // Old-format files before version 10: the teacher as a place of the old
  // resource section.
  t.DispositionAncienFormat(TailleAvant10, AvantVersion(10))
      .Constante(&R::Professeur, 0)
      .Correspondance(&R::AlignementMatierePrevisionnel, 8, TCopieAbsente::Refuser)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        // The lookup is a slot that may be empty; the teacher is then 0. The result is false for 0
        // and for the default teacher, the same cases that creation refuses.
        const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
        r.Professeur = trouver ? trouver(OctetsFichier::Lire32(f)) : 0;
        return r.Professeur != 0 && r.Professeur != WinProfesseur::NumeroProfesseurParDefaut();
      });
  t.D.DoublonAncienVersExistant = true;
  using Comparai::ComparaisonCardinaux;
  // The pair is the key, so a teacher is linked at most once to a given alignment subject.
  t.Index(IndexAlignementMatiereProfesseur, true)
      .Segment(&R::AlignementMatierePrevisionnel, ComparaisonCardinaux)
      .Segment(&R::Professeur, ComparaisonCardinaux);
  // Teacher first, so that one teacher's links lie next to each other for the walk by teacher.
  t.Index(IndexProfesseurAlignementMatiere, false)
      .Segment(&R::Professeur, ComparaisonCardinaux)
      .Segment(&R::AlignementMatierePrevisionnel, ComparaisonCardinaux);
  t.Decrire(3, "Professeur", &R::Professeur)
      .Decrire(4, "AlignementMatierePrevisionnel", &R::AlignementMatierePrevisionnel);
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationAlignementMatiere>& Unite() {
  // Built at the first call, so its use does not depend on the order in which source files are
  // initialised.
  static TTableDe<TRelationAlignementMatiere> unite(Description());
  return unite;
}

// Takes the alignment subject first, while creation takes the teacher first; both are plain
// integers, so a swap compiles silently.
bool AllerALaRelationAlignementMatiere(std::uint32_t alignementMatiere, std::uint32_t professeur) {
  return Unite().AllerALaCle(IndexAlignementMatiereProfesseur, [&](R& r) {
    r.AlignementMatierePrevisionnel = alignementMatiere;
    r.Professeur = professeur;
  });
}

bool CreerRelationAlignementMatiere(std::uint32_t professeur, std::uint32_t alignementMatiere) {
  // Checked before anything is written, so a refusal leaves the table unchanged.
  if (!WinProfesseur::ExisteProfesseur(professeur) ||
      professeur == WinProfesseur::NumeroProfesseurParDefaut() ||
      !AM::ExisteAlignementMatierePrevisionnel(alignementMatiere))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur = professeur;
    r.AlignementMatierePrevisionnel = alignementMatiere;
  });
}

bool ParcourirProfesseursDeLAlignementMatiere(std::uint32_t alignementMatiere,
                                              const std::function<bool()>& action) {
  // Walks the index whose first segment is the alignment subject.
  return Unite().ParcourirLiens(IndexAlignementMatiereProfesseur, &R::AlignementMatierePrevisionnel,
                                alignementMatiere, WinProfesseur::Unite(), &R::Professeur, action);
}

bool ParcourirAlignementsMatiereDuProfesseur(std::uint32_t professeur,
                                             const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexProfesseurAlignementMatiere, &R::Professeur, professeur,
                                AM::Unite(), &R::AlignementMatierePrevisionnel, action);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationAlignementMatiere
