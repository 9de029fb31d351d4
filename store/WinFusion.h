#pragma once
// The options of a merge of bases (the caller's data of the merge context,
// TContexteFusion::Donnees): what the user chose for the merge and what the
// tables merged first decide for the later ones, and what the merge tells the
// user at its end. Every table reads it; the merge run itself sits above the
// tables (model/relations/WinFusionBases.h).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"

namespace zem {

// Zeros as made here; a merge run starts from WinFusion::InitialiserOptions.
struct TDonneesFusion {
  // The low four bits: 1 the calendars must match (a class, or a course's
  // group, class or part, is merged only when its calendar matches in the
  // target) and the source's timetable is taken for the whole year; 2 the
  // school years of the two bases differ (first or last day, holiday weeks);
  // 4 the source's calendar is taken over; 8 the target keeps its calendars,
  // the merge restricted to a target calendar and weeks. The calendars' check
  // replaces the four bits as a whole by 4 or 8. The high bits are the
  // establishments' (16 an establishment to choose, 32 and 64 which RNE
  // number the single establishments keep).
  std::uint8_t Options = 0;
  // The target calendar chosen (a record number; 0: none).
  std::uint32_t CalendrierCible = 0;
  // The RNE number of the establishment that receives the data (bit 16).
  ShortString<8> NumeroRNE;
  // The weeks of the target calendar that receive the source's courses
  // ([1..52]: every week).
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // Not 0: the absences are merged.
  std::uint8_t FusionAbsences = 0;
  // The source's council and meeting sessions to take (record numbers in the
  // source).
  std::vector<std::uint32_t> SessionsConseils;
  std::vector<std::uint32_t> SessionsRencontres;
  // Whole hours by which a converted grid starts later (positive) than the
  // file's; 0 for a merge.
  std::int32_t DecalageHoraire = 0;
  // Set by the tables: some room relations could not be taken; the number of
  // courses left out (their classes divided in an incompatible way).
  std::uint8_t RelationsSallesNonImportees = 0;
  std::uint32_t CoursNonImportes = 0;
};

namespace WinFusion {

inline constexpr std::uint8_t MasqueOptions = 0x0F;
inline constexpr std::uint8_t CalendriersCompatibles = 1;
inline constexpr std::uint8_t AnneesDifferentes = 2;
inline constexpr std::uint8_t CalendrierRepris = 4;
inline constexpr std::uint8_t CalendriersGardes = 8;
inline constexpr std::uint8_t EtablissementAChoisir = 0x10;

// The options of a merge context's data (0 without data).
inline std::uint8_t Options(const void* donnees) {
  return donnees ? static_cast<const TDonneesFusion*>(donnees)->Options & MasqueOptions : 0;
}

// The rows of the report of a merge or a conversion, in their order.
enum TLigneRapport : std::uint8_t {
  LigneMatieres,
  LigneProfesseurs,
  LigneClasses,
  LigneParties,
  LigneGroupes,
  LigneEleves,
  LigneSalles,
  LigneSites,
  LigneMefs,
  LigneServicesPrev,
  LigneCours,
  LigneCoursEnEchec,
  LigneAbsences,
  LigneConseils,
  LigneConseilsEnEchec,
  LigneRencontres,
  LigneRencontresNonPlacees,
  NombreLignesRapport
};
}  // namespace WinFusion

using TComptesRapport = std::array<std::uint32_t, WinFusion::NombreLignesRapport>;

// What the report of a run shows: the counts of the destination before the
// copy, of the source and of the destination after it, and for a conversion
// what the grid of the new base changed.
struct TRapportFusion {
  bool Conversion = false;
  std::string NomSource;  // the other base's (the converted file's) name
  std::string NomCible;   // the open base's
  // The label of the period into which the timetable was taken (empty: the
  // whole year).
  std::string PeriodeImport;
  TComptesRapport Avant{}, Source{}, Apres{};
  // Row LigneEleves is shown only when the destination counts its students.
  bool AvecEleves = true;
  std::int32_t DecalageDebut = 0, DecalageFin = 0;  // hours
  // The grid before (the file's) and after (the new base's) a conversion.
  struct TGrille {
    std::int32_t PlacesParHeure = 0, HeuresParJour = 0, PremierJour = 0;
    double DateDebut = 0, DateFin = 0;
    std::array<std::uint8_t, 7> JoursOuvres{};
  } GrilleAvant, GrilleApres;
  std::uint8_t RelationsSallesNonImportees = 0;
  std::uint32_t CoursNonImportes = 0;
};

// What the options dialog offers, prepared by the merge from both bases.
struct TPeriodeFusion {
  std::string Libelle;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Couleur = 0;
  bool Close = false;
  double Debut = 0, Fin = 0;  // its first and last days
};
struct TCalendrierFusion {
  std::uint32_t Numero = 0;  // the destination's CALENDRIER record
  std::string Libelle;
  bool AnneeVide = false;  // no week in its year: the whole year cannot be chosen
  std::vector<TPeriodeFusion> Periodes;
};
struct TSessionFusion {
  std::uint32_t Numero = 0;  // the source's session record
  std::string Libelle;
  double Debut = 0, Fin = 0;
};
struct TChoixFusion {
  std::string NomSource, NomCible;      // the files' names
  double DebutAnnee = 0, FinAnnee = 0;  // the destination's school year
  // The destination's calendars of rank 1 and 2 (those it has).
  std::vector<TCalendrierFusion> Calendriers;
  std::vector<TSessionFusion> SessionsConseils, SessionsRencontres;  // eligible ones
  bool AbsencesSource = false;                                       // the other base has absences
  // The destination's establishments (the main one first): "kind name - RNE",
  // the RNE number and the ETABLISSEMENT record.
  struct TEtablissementFusion {
    std::string Description;
    std::string NumeroRNE;
    std::uint32_t Numero = 0;
  };
  std::vector<TEtablissementFusion> Etablissements;
};

// The dialogs of a merge, installed by the screens: the options dialog, given
// what it offers and the options, true when the user validated (the options
// then hold the choices); the report, shown modally; the establishment
// chooser, under a title, opened on an establishment (an ETABLISSEMENT
// record), true with the one chosen.
// None: the options are refused, the report is not shown; without the
// chooser, the options dialog lists the establishments in a menu.
struct TDialoguesFusion {
  std::function<bool(const TChoixFusion& choix, TDonneesFusion& options)> ChoisirOptions;
  std::function<void(const TRapportFusion& rapport)> AfficherRapport;
  std::function<bool(std::uint32_t& etablissement, const std::string& titre)>
      ChoisirEtablissement;
};
namespace WinFusion {

inline TDialoguesFusion Dialogues;

}  // namespace WinFusion
}  // namespace zem
