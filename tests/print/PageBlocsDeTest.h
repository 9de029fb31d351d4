#pragma once
// What the tests of a page's blocks share: every day and place of the small
// school of the grids printed, and the print state put back at the end.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "store/NetBase.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests::blocs {

namespace U = WinPrUtl;

inline constexpr std::int32_t P = 20;  // places a day

// Every day and place of the small school printed for the time of a test,
// the print state and the stores put back at the end.
struct EtatPageBlocs {
  EtatPageBlocs() {
    EXPECT_EQ(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour, P);
    U::PremierJour = 1;
    U::DernierJour = 7;
    U::PremierePlace = 0;
    U::FinPlaces = P;
    U::NombrePlaces = P;
    U::CreerCoursDuJour();
    U::CreerGroupesCours();
    U::CreerBlocsJour();
  }
  ~EtatPageBlocs() {
    U::LibererCoursDuJour();
    U::LibererGroupesCours();
    U::LibererBlocsJour();
    U::LibererBlocsPlanning();
    U::LibererContenusBlocs();
    U::LibererLignesCours();
    U::GenreImprime = U::GenreProfesseur;
    U::RessourceImprimee = U::EleveImprime = 0;
    U::PremierJour = U::DernierJour = U::PremierePlace = U::FinPlaces = U::NombrePlaces = 0;
    U::Disposition = 0;
    U::GaucheGrille = U::HautGrille = U::LargeurCase = U::HauteurCase = 0;
    RemettreChoix();
  }
  // What the page shows of the weeks, the periods and the absences.
  static void RemettreChoix() {
    U::LibererPeriodesImprimees();
    U::SemaineActualisee = false;
    U::TypeImpression = 0;
    U::AnneeEntiere = true;
    U::ParPeriode = false;
    U::PeriodeImprimee = 2;
    U::Services.GroupeTravailAbsences = nullptr;
    U::Services.CoursDuPlanningAbsences = nullptr;
    U::Services.SemainesPlanningAbsences = nullptr;
    U::Services.CoursActualisesDuJour = nullptr;
    U::Services.AbsencesALaPlace = nullptr;
    WinGrill::AfficherPartiesDansClasses = WinGrill::AfficherClassesDansParties = true;
    WinGrill::AfficherPartiesDansClassesAbsences = WinGrill::AfficherClassesDansPartiesAbsences =
        true;
  }
};
// The small school with days of P places.
struct PageBlocs : EcoleGrilles {
  EtatPageBlocs etat;
};

// The small school, the test printers, the primitives recorded.
struct PageDessinee : PageBlocs {
  PageDessinee() {
    InstallerImprimantesDeTest();
    U::Initialiser();
    ZemCanvasDestination().DefinirEnregistrement(&lignes);
    U::PreparerCanevas();
    U::HauteurTexte = 20;
    U::HauteurTexteMin = 4;
    U::DefinirHauteurPolice(U::HauteurTexte);
    U::CreerContenusBlocs();
    U::CreerLignesCours();
  }
  ~PageDessinee() {
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    U::NumeroRenvoi = 0;
    U::NombreX = U::NombreY = 0;
    U::AvecListeRenvois = U::SansEtiquettes = false;
    U::HauteurTexte = U::HauteurTexteMin = 0;
    U::DroiteGrille = 0;
    U::Services = {};
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> r;
    for (const std::string& l : lignes)
      if (l.rfind("TextOut ", 0) == 0) {
        const std::size_t a = l.find('"'), b = l.find('"', a + 1);
        r.push_back(l.substr(a + 1, b - a - 1));
      }
    return r;
  }
  std::vector<std::string> lignes;
};

}  // namespace zem::tests::blocs
