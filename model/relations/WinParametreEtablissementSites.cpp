/*
 * Builds a store in memory with a line for each ordered pair of distinct sites, completed with the
 * journey's number and duration where one is found. Building destroys the former list first, and
 * finalising destroys the last one. The accessors read the same single list, which does not follow
 * later changes to sites or journeys.
 */
#include "model/relations/WinParametreEtablissementSites.h"

#include "model/relations/WinSite.h"
#include "model/relations/WinTrajetSite.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem::WinParametreEtablissementSites {

namespace {

TLigneTrajet* ListeDesPaires = nullptr;

}  // namespace

bool SitesEnService() {
  return WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0;
}

void ConstruireListeTrajets() {
  DetruireListeTrajets();
  Xi::Creer(ListeDesPaires, 0, sizeof(TLigneTrajet), 1);
  // Without a store there is no buffer, and the index segments below take the addresses of its
  // fields.
  if (!ListeDesPaires) return;
  Xi::DefinirIndex(ListeDesPaires, IndexNoms, 2, true);
  Xi::DefinirSegment(ListeDesPaires, IndexNoms, 1, &ListeDesPaires->NomDepart,
                     sizeof ListeDesPaires->NomDepart, Comparai::ComparaisonString);
  Xi::DefinirSegment(ListeDesPaires, IndexNoms, 2, &ListeDesPaires->NomArrivee,
                     sizeof ListeDesPaires->NomArrivee, Comparai::ComparaisonString);
  TGardePosition trajets(WinTrajetSite::Unite());
  WinSite::ParcourirSites(WinSite::IndexNom, [] {
    // Number and name are copied because the inner walk moves the same unit and its buffer.
    const std::uint32_t a = WinSite::Unite().NumeroCourant();
    const ShortString<30> depart = WinSite::Unite().Tampon()->Nom;
    WinSite::ParcourirSites(WinSite::IndexNom, [&] {
      const std::uint32_t b = WinSite::Unite().NumeroCourant();
      // Sites A, B and C thus give six lines: A-B, A-C, B-A, B-C, C-A, C-B.
      if (b == a) return false;
      *ListeDesPaires = TLigneTrajet{};
      ListeDesPaires->NomDepart = depart;
      ListeDesPaires->NomArrivee = WinSite::Unite().Tampon()->Nom;
      if (!Xi::Inserer(ListeDesPaires)) return false;
      // The lookup goes from a to b; without a journey the inserted line keeps its zeros.
      if (WinTrajetSite::AllerAuTrajetSite(a, b)) {
        ListeDesPaires->TrajetExiste = 1;
        ListeDesPaires->Trajet = WinTrajetSite::Unite().NumeroCourant();
        ListeDesPaires->DureeTrajet = WinTrajetSite::DureeTrajetTrajetSiteCourant();
        Xi::Modifier(ListeDesPaires);
      }
      return false;
    });
    return false;
  });
}

std::uint32_t NombreDeLignesTrajets() { return Xi::NombreArticles(ListeDesPaires); }

// A pointer obtained here is no longer valid once the list is rebuilt or destroyed.
TLigneTrajet* ListeTrajets() { return ListeDesPaires; }

void DetruireListeTrajets() {
  Xi::Detruire(ListeDesPaires);
  ListeDesPaires = nullptr;
}

void Initialiser() { ListeDesPaires = nullptr; }

void Finaliser() { DetruireListeTrajets(); }

}  // namespace zem::WinParametreEtablissementSites
