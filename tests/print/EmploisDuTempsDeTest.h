#pragma once
// The timetables of a list of resources drawn as the timetable window's print
// draws them, shared by the tests of whole pages and their benchmark: the
// settings of the slot loaded, the room under the grid measured over the
// resources, then each resource on the page of the whole year, its frame,
// title, axes, blocks and texts under the grid, the sheets ended as they
// fill, each followed by its list of references.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/courses/WinPeriode.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinRessource.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/WinPrZemBlocs.h"
#include "print/framework/WinPrZemTextes.h"
#include "print/framework/vclprint.h"

namespace zem::tests::emplois {

// The resource made the print's, the current record of its table, on the
// page of the whole year.
inline void PageDeLAnnee(std::uint8_t Genre, std::uint32_t R) {
  namespace U = WinPrUtl;
  U::GenreImprime = Genre;
  U::RessourceImprimee = static_cast<std::int32_t>(R);
  WinRessource::UniteRessource(static_cast<TGenreRessource>(Genre))->AllerA(R);
  U::RemplirPeriodesImprimees(Genre, R);
  for (std::uint32_t rang = 1; rang <= U::NombrePeriodesImprimees(); ++rang)
    if (U::AllerALaPeriodeImprimee(static_cast<std::int32_t>(rang)) &&
        U::TablePeriodesImprimees->Periode == WinPeriode::NumeroPeriodeAnneeComplete())
      break;
}

// The resources drawn one after the other on the sheets of the slot's
// layout, each over its student where Eleves gives one (a student's
// timetable over his class's grid); the sheets drawn (-1: the settings
// leave no room).
inline int Imprimer(std::uint8_t Genre, std::uint8_t Slot, const std::vector<std::uint32_t>& R,
                    const std::vector<std::uint32_t>& Eleves) {
  namespace U = WinPrUtl;
  namespace Z = WinPrZem;
  U::TypeImpression = 0;
  U::GenreImprime = Genre;
  WinPParm::GenreImpressionCourant = Slot;
  if (!Z::ChargerParametres()) return -1;
  U::PreparerCanevas();
  ZemPrinter().GetCanvas().Font.setFamily(QStringLiteral("Liberation Sans"));
  Z::Valeurs.HauteurEquipe = Z::HauteurListeEquipe(R);
  Z::Valeurs.HauteurLegende = Z::HauteurLegendeGroupes(R);
  U::DebuterImpression();
  std::int32_t page = 0;
  bool debutDeFeuille = true;
  int feuilles = 0;
  for (std::size_t i = 0; i < R.size(); ++i) {
    const std::uint32_t eleve = i < Eleves.size() ? Eleves[i] : 0;
    U::EleveImprime = static_cast<std::int32_t>(eleve);
    if (eleve != 0) WinEleve::Unite().AllerA(eleve);
    PageDeLAnnee(Genre, R[i]);
    if (debutDeFeuille) {
      U::EcrireEntetePage(page);
      ++feuilles;
    }
    if (!Z::DebuterEmploiDuTemps(debutDeFeuille ? 0 : 1, 0)) continue;
    Z::DessinerCoursEtComplements(page, 0);
    const bool derniere = i + 1 == R.size();
    debutDeFeuille = Z::DeplacerSurLaPage(derniere);
    if (debutDeFeuille) {
      if (Z::ImprimerListeRenvoisApresPage(page, derniere)) ++feuilles;
      U::PageSuivante(page, derniere);
    }
  }
  U::TerminerImpression(true, false);
  U::LibererPeriodesImprimees();
  return feuilles;
}

inline int Imprimer(std::uint8_t Genre, std::uint8_t Slot, const std::vector<std::uint32_t>& R,
                    std::uint32_t Eleve = 0) {
  return Imprimer(Genre, Slot, R,
                  Eleve != 0 ? std::vector<std::uint32_t>(R.size(), Eleve)
                             : std::vector<std::uint32_t>{});
}

}  // namespace zem::tests::emplois
