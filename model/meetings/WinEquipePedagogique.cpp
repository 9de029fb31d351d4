/*
 * Builds the sorted list of the teachers who take part in the courses of a resource during given
 * weeks. The courses are listed first, then each one adds its teachers to the caller's list. The
 * shared list has to be initialised before use and freed at the end.
 */
#include "model/meetings/WinEquipePedagogique.h"

#include "model/UniteTable.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinEquipePedagogique {

namespace RCR = WinRelationCoursRessource;

TListeNumeros& EquipePedagogique() {
  static TListeNumeros liste{};
  return liste;
}

void AjouterProfesseursDuCours(std::uint8_t, std::uint32_t, std::uint32_t cours,
                               const TypeDomaineHebdomadaire& semaines, TListeNumeros& liste) {
  TGardePosition garde(WinProfesseur::Unite());
  RCR::ParcourirRessourcesDeGenreDuCours(
      cours, RCR::Professeur,
      [&](TInfosRessourceParcourue& r) {
        const TProfesseur* p = WinProfesseur::Unite().Vue().Si(r.Numero);
        // A number that finds no teacher record is skipped, as is a record whose occurrence count
        // is not 1.
        if (p && p->NombreDOccurences == 1) Traces::InsererTrie(r.Numero, liste);
        return false;
      },
      nullptr, false, false, false, semaines);
}

void ProfesseursDeLEquipePedagogique(std::uint8_t genre, std::uint32_t ressource,
                                     TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines) {
  // Emptied first, so a list reused between calls keeps no teacher of the previous resource.
  Traces::ViderListe(liste);
  TListeNumeros cours{};
  Traces::InitialiserListe(cours);
  RCR::ListerCoursDeRessourceEtLiees(genre, ressource, cours, semaines);
  // Positions in these lists run from 1 to Nombre.
  for (std::uint32_t i = 1; i <= cours.Nombre; ++i)
    AjouterProfesseursDuCours(genre, ressource, cours.Valeur(i), semaines, liste);
  Traces::LibererListe(cours);
}

void Initialiser() { Traces::InitialiserListe(EquipePedagogique()); }

void Finaliser() { Traces::LibererListe(EquipePedagogique()); }

}  // namespace zem::WinEquipePedagogique
