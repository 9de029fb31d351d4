// The files of the class councils: chairs, session periods, sessions,
// councils, the sessions' time slots, the unavailabilities of councils and
// of participants, the councils' students, parents and other participants,
// the convocations and the courses a session disturbs. Times inside a
// session are minutes from its first day, from its own day start. A
// participant is referred to by the IDENT of its row in its own file (its
// position in the names' index; a teacher's rank).

#include "exchange/text/Zem2DBase.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"

namespace zem::Zem2DBase {
namespace {

using F = TFichierDBase;

// Describes the council files as data: ConstruireConseils pairs the columns of each file with a
// filler, and FichiersConseils hands the finished list to the run. No record is read while the
// list is built; tables are opened and walked only when a file's row maker is called. A filler
// writes the record's rank as IDENT and turns stored record numbers into the IDENT of the row they
// name. Those references hold only while a referenced file is walked by the same index the lookup
// searches, 3 by default. No description here gives a filter, so a restricted run writes the same
// records.
std::uint32_t PositionSession(std::uint32_t session) { return PositionDans(WinSessionConseil::Unite, session); }
// A council number of 0 gives 0, which no row bears since IDENT starts at 1.
std::uint32_t PositionConseil(std::uint32_t conseil) { return PositionDans(WinConseilDeClasse::Unite, conseil); }

// The participant's row in the file of its genre (the mark bit aside):
// teachers, chairs, students, parents, then the others for any other genre.
std::uint32_t PositionParticipant(std::uint8_t genre, std::uint32_t numero) {
  // The high bit is dropped before the choice: 0x82 gives 2 and is looked up among the council
  // students, like a plain 2.
  switch (genre & 0x7F) {
    case 0:
      return RangRessource(0, numero);
    case 1:
      return PositionDans(WinPresidentConseil::Unite, numero);
    case 2:
      return PositionDans(WinEleveConseil::Unite, numero);
    case 3:
      return PositionDans(WinParentDEleveConseil::Unite, numero);
    // Values 4 to 127 all land here. A new genre with a table of its own needs its own case, or
    // its number would be searched among the other participants and could name an unrelated row.
    default:
      return PositionDans(WinAutreParticipantConseil::Unite, numero);
  }
}

// Gives the session's record number, not its IDENT, because the time conversions take the number.
// It is 0 for council 0 or a council that is not found.
std::uint32_t SessionDuConseil(std::uint32_t conseil) {
  const TConseilDeClasse* c = conseil ? WinConseilDeClasse::Unite().Vue().Si(conseil) : nullptr;
  return c ? c->Session : 0;
}

// A participant's file: IDENT, CIVILITE and NOM (and what follows).
template <class Rec>
void Personne(const Rec& r, std::uint32_t rang, F& f) {
  // Serves as the whole filler for chairs and parents, and as the first part of the other
  // participants' one. Any record type with Civilite and Nom fits.
  Nombre(f, "IDENT", rang);
  Nombre(f, "CIVILITE", PositionDans(WinCivilite::Unite, r.Civilite));
  Texte(f, "NOM", r.Nom.vue());
}

// Must stay in step with the names Personne writes. It is built during static initialisation, so
// FichiersConseils must not be called from another unit's static initialiser, which could run
// before it exists.
const std::vector<TColonneTamrel> ColonnesPersonne = {{"IDENT", 'N', 6}, {"CIVILITE", 'N', 6}, {"NOM", 'C', 30}};

std::vector<TFichierTamrel> ConstruireConseils() {
  std::vector<TFichierTamrel> v;
  // The record type is spelled out because it cannot be deduced from the arguments. Index 3 here
  // matches the default used by PositionParticipant for genre 1.
  v.push_back(FichierDeTable<TPresidentConseil>("ZEM_PRESIDENT.DBF", ColonnesPersonne, WinPresidentConseil::Unite,
                                                3, Personne<TPresidentConseil>));
  v.push_back(FichierDeTable<TPeriodeSessionConseil>(
      "ZEM_PERIODESESSIONCONSEIL.DBF", {{"IDENT", 'N', 6}, {"LIBELLE", 'C', 20}}, WinPeriodeSessionConseil::Unite, 3,
      [](const TPeriodeSessionConseil& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "LIBELLE", r.Libelle.vue());
      }));
  // This filler takes the record number as well as the rank: the rank becomes IDENT, while the
  // number identifies the session whose grid converts the daily duration.
  v.push_back(FichierDeTable<TSessionConseil>(
      "ZEM_SESSIONCONSEIL.DBF",
      {{"IDENT", 'N', 6}, {"LIBELLE", 'C', 20}, {"DATEDEBUT", 'D', 8}, {"DATEFIN", 'D', 8}, {"PLACEZEM", 'N', 10},
       {"PLACEPARH", 'N', 6}, {"DUREEPARJ", 'N', 10}, {"JDSSESSION", 'N', 2}, {"PLDSSESS", 'N', 6},
       {"PERSESSCON", 'N', 5}},
      WinSessionConseil::Unite, 3, [](const TSessionConseil& r, std::uint32_t rang, std::uint32_t n, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "LIBELLE", r.Libelle.vue());
        Date(f, "DATEDEBUT", r.DateDebut);
        Date(f, "DATEFIN", r.DateFin);
        // This place belongs to the base's week grid, so it becomes a minute of the week and not
        // of the session; -1 marks a place beyond the week.
        Nombre(f, "PLACEZEM", MinuteDeLaPlace(r.PlaceRelativeAZem));
        Nombre(f, "PLACEPARH", r.PlacesParHeure);
        Nombre(f, "DUREEPARJ", MinutesDePlacesSession(r.DureeParJour, n));
        Nombre(f, "JDSSESSION", r.JoursDansSession);
        // Left as a count of places, unlike DUREEPARJ, which is in minutes.
        Nombre(f, "PLDSSESS", r.PlacesDansSession);
        Nombre(f, "PERSESSCON", PositionDans(WinPeriodeSessionConseil::Unite, r.PeriodeSessionConseil));
      }));
  v.push_back(FichierDeTable<TConseilDeClasse>(
      "ZEM_CONSEILDECLASSE.DBF", {{"IDENT", 'N', 6}, {"SESSION", 'N', 6}, {"COURS", 'N', 6}, {"CLOTURE", 'D', 8}},
      WinConseilDeClasse::Unite, 3, [](const TConseilDeClasse& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "SESSION", PositionSession(r.Session));
        // Courses are ranked by their index 7, not by the default 3 of the other lookups.
        Nombre(f, "COURS", PositionCours(r.Cours));
        Date(f, "CLOTURE", r.ClotureNotes);
      }));
  // Walked by index 0. A future reference to these rows through PositionDans would have to pass 0
  // explicitly, or it would give the rank of another order.
  v.push_back(FichierDeTable<THoraireSession>(
      "ZEM_HORAIRESESSION.DBF",
      {{"IDENT", 'N', 6}, {"SESSION", 'N', 6}, {"LIBELLE", 'C', 6}, {"PLACEDSJ", 'N', 10}, {"POSPLAGE", 'C', 10}},
      WinHoraireSession::Unite, 0, [](const THoraireSession& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "SESSION", PositionSession(r.SessionConseil));
        Texte(f, "LIBELLE", r.Libelle.vue());
        Nombre(f, "PLACEDSJ", MinuteDansSession(r.PlaceDansJour, r.SessionConseil));
        Texte(f, "POSPLAGE", TexteEnumeration(TEnumeration::PositionPlage, r.PositionPlage));
      }));
  v.push_back(FichierDeTable<TIndisponibiliteConseil>(
      "ZEM_INDISPONIBILITECONSEIL.DBF", {{"IDENT", 'N', 6}, {"CONSEIL", 'N', 6}, {"DEBUT", 'N', 10}, {"FIN", 'N', 10}},
      WinIndisponibiliteConseil::Unite, 0, [](const TIndisponibiliteConseil& r, std::uint32_t rang, F& f) {
        // The record names only its council, yet its places can be read only on the grid of that
        // council's session, so the session is found first and used for both bounds.
        const std::uint32_t session = SessionDuConseil(r.ConseilDeClasse);
        Nombre(f, "IDENT", rang);
        Nombre(f, "CONSEIL", PositionConseil(r.ConseilDeClasse));
        Nombre(f, "DEBUT", MinuteDansSession(r.PlaceDebut, session));
        Nombre(f, "FIN", MinuteDansSession(r.PlaceFin, session));
      }));
  v.push_back(FichierDeTable<TIndisponibiliteParticipantConseil>(
      "ZEM_INDISPONIBILITEPARTICIPANT.DBF",
      {{"IDENT", 'N', 6}, {"SESSION", 'N', 6}, {"PARTICIP", 'N', 6}, {"GENRE", 'C', 15}, {"DEBUT", 'N', 10},
       {"FIN", 'N', 10}},
      WinIndisponibiliteParticipantConseil::Unite, 0,
      [](const TIndisponibiliteParticipantConseil& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "SESSION", PositionSession(r.SessionConseil));
        // The position means nothing without GENRE: a 5 is the fifth chair for genre 1 but the
        // fifth council student for genre 2.
        Nombre(f, "PARTICIP", PositionParticipant(r.GenreParticipant, r.ParticipantConseil));
        Texte(f, "GENRE", TexteEnumeration(TEnumeration::GenreParticipant, r.GenreParticipant));
        Nombre(f, "DEBUT", MinuteDansSession(r.PlaceDebut, r.SessionConseil));
        Nombre(f, "FIN", MinuteDansSession(r.PlaceFin, r.SessionConseil));
      }));
  v.push_back(FichierDeTable<TEleveConseil>(
      "ZEM_ELEVECONSEIL.DBF", {{"IDENT", 'N', 6}, {"NOM", 'C', 30}, {"ELEVE", 'N', 6}, {"CLASSE", 'N', 6}},
      WinEleveConseil::Unite, 3, [](const TEleveConseil& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "NOM", r.Nom.vue());
        // Points to the general students' table, whereas participants of genre 2 are referred to
        // by this file's own IDENT.
        Nombre(f, "ELEVE", PositionDans(WinEleve::Unite, r.Eleve));
        // The 2 is a resource genre, unrelated to the participant genre 2 of PositionParticipant.
        Nombre(f, "CLASSE", RangRessource(2, r.Classe));
      }));
  v.push_back(FichierDeTable<TParentDEleveConseil>("ZEM_PARENTDELEVECONSEIL.DBF", ColonnesPersonne,
                                                   WinParentDEleveConseil::Unite, 3,
                                                   Personne<TParentDEleveConseil>));
  // A copy, so that the added column does not reach the chairs' and parents' files.
  std::vector<TColonneTamrel> autres = ColonnesPersonne;
  autres.push_back({"FONCTION", 'C', 16});
  v.push_back(FichierDeTable<TAutreParticipantConseil>(
      "ZEM_AUTREPARTICIPANTCONSEIL.DBF", autres, WinAutreParticipantConseil::Unite, 3,
      [](const TAutreParticipantConseil& r, std::uint32_t rang, F& f) {
        Personne(r, rang, f);
        Texte(f, "FONCTION", r.Fonction.vue());
      }));
  v.push_back(FichierDeTable<TConvocationConseil>(
      "ZEM_CONVOCATION.DBF", {{"IDENT", 'N', 6}, {"CONSEIL", 'N', 6}, {"GENRE", 'C', 15}, {"CONVOQUE", 'N', 6}},
      WinConvocationConseil::Unite, 0, [](const TConvocationConseil& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "CONSEIL", PositionConseil(r.ConseilDeClasse));
        Texte(f, "GENRE", TexteEnumeration(TEnumeration::GenreParticipant, r.GenreConvoque));
        // As with PARTICIP, the same genre must drive both this lookup and the GENRE text, since
        // it tells which file the number refers to.
        Nombre(f, "CONVOQUE", PositionParticipant(r.GenreConvoque, r.RessourceConvoquee));
      }));
  v.push_back(FichierDeTable<TCoursGenantSession>(
      "ZEM_COURSGENANTSESSION.DBF", {{"IDENT", 'N', 6}, {"SESSION", 'N', 6}, {"COURS", 'N', 6}, {"ESTGENANT", 'N', 1}},
      WinCoursGenantSession::Unite, 0, [](const TCoursGenantSession& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "SESSION", PositionSession(r.SessionConseil));
        Nombre(f, "COURS", PositionCours(r.Cours));
        // Courses that do not disturb the session are written too, with 0, so a row's presence
        // alone does not mean a conflict.
        Nombre(f, "ESTGENANT", r.EstGenant ? 1 : 0);
      }));
  return v;
}

}  // namespace

const std::vector<TFichierTamrel>& FichiersConseils() {
  // Built once, on the first call, and kept to the end of the program, so pointers to its elements
  // stay valid. Anything that varies between runs must therefore be read inside the row makers,
  // not while building.
  static const std::vector<TFichierTamrel> fichiers = ConstruireConseils();
  return fichiers;
}

}  // namespace zem::Zem2DBase
