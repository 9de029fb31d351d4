#include "CoursRefusesVS589.h"

#include <set>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "model/resources/WinProfesseur.h"

namespace zem::generateur {

namespace {

namespace L = WinRelationCoursRessource;

// The course's links of that genre that meet the year, in record order, as
// the export counts them over its period.
std::vector<TRelationCoursRessource> Liens(std::uint32_t cours, std::uint8_t genre) {
  std::vector<TRelationCoursRessource> r;
  for (const std::uint32_t l : L::RelationsDuCours(cours, genre))
    if (const TRelationCoursRessource* x = L::Unite().Vue().Si(l);
        x && !(x->DomaineRelation * WinDomaine::AnneeComplete).Vide())
      r.push_back(*x);
  return r;
}

// A room link on part of the course's weeks.
bool SurPartieDesSemaines(const TRelationCoursRessource& l, const TCours& c) {
  const TypeDomaineHebdomadaire s = l.DomaineRelation * c.DomaineCours;
  return !s.Vide() && s != c.DomaineCours;
}

// The courses the export looks at for their teachers and rooms.
bool Examine(const TCours& c) {
  return c.Parente != WinCours::CoursPereDeFils && c.StatutCours == WinCours::Enseignement && c.DansDomaine;
}

bool Refuse(std::uint32_t numero, const TCours& c) {
  for (const TRelationCoursRessource& l : Liens(numero, L::Salle))
    if (SurPartieDesSemaines(l, c)) return true;
  if (!Examine(c)) return false;
  const std::vector<TRelationCoursRessource> profs = Liens(numero, L::Professeur);
  if (profs.size() != 1) return true;
  if (const TProfesseur* p = WinProfesseur::Unite().Vue().Si(profs.front().Ressource);
      p && p->NombreDOccurences > 1)
    return true;
  return Liens(numero, L::Salle).size() >= 2;
}

// The resource taken off the course over the year, as the course sheet
// takes it off.
bool Retirer(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  if (!WinCours::AllerAuCours(cours)) return false;
  return static_cast<bool>(WinServiceRepartition::RemplacerRessourceDuCours(
      genre, ressource, 1, 0, WinCours::PlaceCoursCourant(), WinDomaine::AnneeComplete, false));
}

}  // namespace

bool RetirerCoursRefusesVS589(TCoursRetouches* retouches, std::string* erreur) {
  TTableDe<TCours>& table = WinCours::Unite();
  TCoursRetouches r;
  const auto refus = [&](const char* quoi, std::uint32_t n) {
    if (erreur) *erreur = std::string(quoi) + " of course " + std::to_string(n);
    return false;
  };
  for (const std::uint32_t n : table.NumerosDansLOrdre(1)) {
    const TCours* c = table.Vue().Si(n);
    if (!c) continue;
    const TCours k = *c;
    // The rooms first, on every course: a room on part of the weeks, then
    // every room after the first.
    bool premiere = true;
    for (const TRelationCoursRessource& l : Liens(n, L::Salle)) {
      if (!SurPartieDesSemaines(l, k) && (premiere || !Examine(k))) {
        premiere = false;
        continue;
      }
      if (!Retirer(n, L::Salle, l.Ressource)) return refus("the room", n);
      ++r.Salles;
    }
    if (!Examine(k)) continue;
    const std::vector<TRelationCoursRessource> profs = Liens(n, L::Professeur);
    for (std::size_t i = 1; i < profs.size(); ++i) {
      if (!Retirer(n, L::Professeur, profs[i].Ressource)) return refus("the teacher", n);
      ++r.Professeurs;
    }
  }
  // What is still refused goes, a séance with its father, once.
  std::set<std::uint32_t> aSupprimer;
  for (const std::uint32_t n : table.NumerosDansLOrdre(1)) {
    const TCours* c = table.Vue().Si(n);
    if (!c || !Refuse(n, *c)) continue;
    aSupprimer.insert(c->Parente == WinCours::CoursFils && table.Vue().Si(c->CoursPere) ? c->CoursPere : n);
  }
  for (const std::uint32_t n : aSupprimer) {
    if (!table.Vue().Si(n)) continue;  // a father's séance, gone with it
    if (!WinCours::SupprimerCours(n, false)) return refus("the deletion", n);
    ++r.Supprimes;
  }
  if (retouches) *retouches = r;
  return true;
}

}  // namespace zem::generateur
