/*
 * Keeps the rubric of the selected councils: one row per participant, with a heading row per kind,
 * and for each place of the session who is busy or unavailable there. Adding or removing a council
 * merges its participants into the rows or takes them out, then RecalculerPositions renumbers the
 * headings. RecalculerRubrique then rebuilds the per-place state from the stored placements,
 * unavailabilities and priority courses. The diagnosis, conflict and free-place functions read
 * those per-row arrays, so they reflect the last recalculation. DiagnostiquerPlage has to run on a
 * range before the two Existe tests are asked about it.
 */
#include "model/councils/WinRbCns.h"

#include <algorithm>
#include <functional>
#include <map>

#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem::WinRbCns {

namespace {

namespace CC = WinConseilDeClasse;
namespace RCR = WinRelationCoursRessource;
namespace IP = WinIndisponibiliteParticipantConseil;

// The keys here have to match those of ClesGenres, since CleGenreLigne hands them out as the names
// of the row headings.
const Traduction::TTexte Textes[] = {
    {"FicRbCnsPresident", "Président"},
    {"FicRbCnsProfPrincipal", "Professeur principal"},
    {"FicRbCnsProfesseurs", "Professeurs"},
    {"FicRbCnsClasse", "Classe"},
    {"FicRbCnsDelegues", "Délégués"},
    {"FicRbCnsParentsDEleves", "Parents d'élèves"},
    {"FicRbCnsAutres", "Autres"},
    {"FicRbCnsSalle", "Salle"},
};

// Indexed by row kind, so the order has to follow the values of the LigneConseil constants.
constexpr const char* ClesGenres[NombreGenresLigneConseil] = {
    "FicRbCnsPresident", "FicRbCnsProfPrincipal", "FicRbCnsProfesseurs", "FicRbCnsClasse",
    "FicRbCnsDelegues",  "FicRbCnsParentsDEleves", "FicRbCnsAutres",     "FicRbCnsSalle"};

// The participant kind of a row kind (president 1, delegate 2, parent 3,
// other 4; teachers 0).
std::uint8_t GenreParticipantDeLigne(std::uint8_t genre) {
  // Class and room rows also end up with 4, like the others. The participant kind therefore does
  // not identify a row by itself, and row lookups compare GenreLigne as well.
  switch (genre) {
    case LigneConseilPresident: return 1;
    case LigneConseilDelegues: return 2;
    case LigneConseilParents: return 3;
    case LigneConseilProfPrincipal:
    case LigneConseilProfesseurs: return 0;
    default: return 4;
  }
}

// Any convocation kind other than 1, 2 or 3 lands among the others, but ParticipantsDuConseil
// still stores its own kind in the row.
std::uint8_t GenreLigneDeConvoque(std::uint8_t genreConvoque) {
  switch (genreConvoque) {
    case 1: return LigneConseilPresident;
    case 2: return LigneConseilDelegues;
    case 3: return LigneConseilParents;
    default: return LigneConseilAutres;
  }
}

// What a placed council of the session is made of, gathered once per
// computation.
struct TConseilPlace {
  // Filled only for councils whose state counts as placed, so Place can be used as a session place
  // without testing Etat again.
  std::uint32_t Conseil = 0;
  std::int32_t Place = 0, Duree = 1;
  std::uint8_t Etat = 0;
  std::uint32_t President = 0;
  // May hold several links to one resource; LienObligatoire looks at all of them.
  std::vector<WinCalCn::TLien> Liens;
  // Convocation kind first, then the person: Occupe searches with a pair built in that same order.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Convoques;
};

// Reads the store anew at each call. Callers take the list once and pass it on, rather than
// calling this per row or per place.
std::vector<TConseilPlace> ConseilsPlacesDeSession(std::uint32_t session) {
  std::vector<TConseilPlace> r;
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session)) {
    TCours c{};
    if (!CC::CoursDuConseil(conseil, c) || !WinCalCn::EstPlace(c.Etat)) continue;
    TConseilPlace p;
    p.Conseil = conseil;
    p.Place = c.Place;
    // A length of zero or less counts as one place, so that a placed council occupies at least the
    // place it starts on.
    p.Duree = std::max(c.Duree, 1);
    p.Etat = c.Etat;
    p.President = c.PresidentConseil;
    p.Liens = WinCalCn::LiensDuCours(CC::Unite().Vue()[conseil].Cours);
    // Walking the convocations moves the table's current record; the guard keeps that from showing
    // to the caller.
    TGardePosition garde(WinConvocationConseil::Unite());
    WinConvocationConseil::ParcourirConvocationsDuConseil(conseil, [&] {
      const TConvocationConseil& v = *WinConvocationConseil::Unite().Tampon();
      p.Convoques.emplace_back(v.GenreConvoque, v.RessourceConvoquee);
      return false;
    });
    r.push_back(std::move(p));
  }
  return r;
}

// Returns the first matching link, or null. The pointer goes into c.Liens and lives no longer than
// that council record.
const WinCalCn::TLien* LienVers(const TConseilPlace& c, TGenreRessource genre, std::uint32_t r) {
  for (const WinCalCn::TLien& l : c.Liens)
    if (l.Genre == genre && l.Ressource == r) return &l;
  return nullptr;
}

// A resource can be linked more than once to a course; one compulsory link is enough to make it
// compulsory.
bool LienObligatoire(const std::vector<WinCalCn::TLien>& liens, TGenreRessource genre, std::uint32_t r) {
  bool obligatoire = false;
  for (const WinCalCn::TLien& l : liens)
    if (l.Genre == genre && l.Ressource == r) obligatoire = obligatoire || l.Obligatoire;
  return obligatoire;
}

// Kinds that are not resources fall to Salle as well. Callers must therefore filter on the row
// kind first, or a person's number would be compared with room numbers.
TGenreRessource GenreRessourceDeLigne(std::uint8_t genre) {
  switch (genre) {
    case LigneConseilProfPrincipal:
    case LigneConseilProfesseurs: return TGenreRessource::Professeur;
    case LigneConseilClasse: return TGenreRessource::Classe;
    default: return TGenreRessource::Salle;
  }
}

bool EstProfesseur(std::uint8_t genre) {
  return genre == LigneConseilProfPrincipal || genre == LigneConseilProfesseurs;
}

// Whether the row's participant sits in that placed council.
bool Occupe(const TLigneParticipant& l, const TConseilPlace& c) {
  // The president is matched on the council course's own field, teachers and rooms on its links,
  // and the remaining people on its convocations. A class row is not counted as occupied by
  // councils.
  switch (l.GenreLigne) {
    case LigneConseilPresident: return c.President == l.Participant;
    case LigneConseilProfPrincipal:
    case LigneConseilProfesseurs:
    case LigneConseilSalle: return LienVers(c, GenreRessourceDeLigne(l.GenreLigne), l.Participant);
    case LigneConseilClasse: return false;
    default:
      return std::find(c.Convoques.begin(), c.Convoques.end(),
                       std::make_pair(l.GenreParticipant, l.Participant)) != c.Convoques.end();
  }
}

// Positions count from 1 and each kind takes one heading plus its participants. With 1, 0 and 3
// participants in the first three kinds, their headings stand at 1, 3 and 4, and the fourth
// heading at 8. Must run after any row is added or removed, because LigneDeListe and
// GenreDeLaLigneDeRang rely on it.
void RecalculerPositions(TDonneesRubriqueConseils& d) {
  d.NombreDuGenre.fill(0);
  for (const TLigneParticipant& l : d.Lignes)
    if (l.Participant != 0) ++d.NombreDuGenre[l.GenreLigne];
  std::int32_t position = 1;
  for (int g = 0; g < NombreGenresLigneConseil; ++g) {
    d.DebutGenre[static_cast<std::size_t>(g)] = position;
    position += 1 + d.NombreDuGenre[static_cast<std::size_t>(g)];
  }
}

// The teachers in the order of their names.
std::map<std::uint32_t, std::uint32_t> RangsProfesseurs() {
  // Empty when the teachers table is not open; AjouterParticipant then finds no rank and leaves
  // teachers in order of arrival.
  std::map<std::uint32_t, std::uint32_t> rangs;
  if (!WinProfesseur::Unite().Handle()) return rangs;
  TGardePosition garde(WinProfesseur::Unite());
  std::uint32_t rang = 0;
  WinProfesseur::Unite().Parcourir(WinProfesseur::IndexNoms, [&] {
    rangs[WinProfesseur::Unite().NumeroCourant()] = rang++;
    return false;
  });
  return rangs;
}

// What one council brings to one row: Liens is added to the row's link count, and to its
// compulsory count too when Obligatoire is set. RetirerParticipant subtracts the same amounts.
struct TParticipantAjoute {
  std::uint32_t Participant;
  std::uint8_t Genre;
  std::uint8_t GenreParticipant;
  std::int32_t Liens;
  bool Obligatoire;
};

// The participants of a council, as rows would count them.
std::vector<TParticipantAjoute> ParticipantsDuConseil(std::uint32_t conseil) {
  std::vector<TParticipantAjoute> r;
  TCours c{};
  if (!CC::CoursDuConseil(conseil, c)) return r;
  const std::uint32_t cours = CC::Unite().Vue()[conseil].Cours;
  // Given participant kind 1, the same as a convocation of kind 1, so a president who is also
  // convoked shares one row with two links.
  if (c.PresidentConseil != 0) r.push_back({c.PresidentConseil, LigneConseilPresident, 1, 1, false});
  // The principal teachers of the council's classes.
  std::vector<std::uint32_t> principaux;
  // A linked teacher moves to the principal teacher kind when one of the council's linked classes
  // names them in either field. A principal teacher without a link to the council gets no row from
  // here, which is why the loop below goes over the links and not over the principals.
  const std::vector<WinCalCn::TLien> liens = WinCalCn::LiensDuCours(cours);
  for (const WinCalCn::TLien& l : liens)
    if (l.Genre == TGenreRessource::Classe)
      if (const TClasse* k = WinClasse::Unite().Vue().Si(l.Ressource))
        for (const std::uint32_t p : {k->ProfPrincipal, k->ProfPrincipal2})
          if (p != 0) principaux.push_back(p);
  // Each resource is taken once even when several links lead to it; its number of links comes from
  // the count below instead.
  std::vector<std::pair<TGenreRessource, std::uint32_t>> vus;
  for (const WinCalCn::TLien& l : liens) {
    if (l.Genre != TGenreRessource::Professeur && l.Genre != TGenreRessource::Classe &&
        l.Genre != TGenreRessource::Salle)
      continue;
    if (std::find(vus.begin(), vus.end(), std::make_pair(l.Genre, l.Ressource)) != vus.end()) continue;
    vus.emplace_back(l.Genre, l.Ressource);
    std::uint8_t genre = l.Genre == TGenreRessource::Classe ? LigneConseilClasse
                         : l.Genre == TGenreRessource::Salle ? LigneConseilSalle
                                                             : LigneConseilProfesseurs;
    if (genre == LigneConseilProfesseurs &&
        std::find(principaux.begin(), principaux.end(), l.Ressource) != principaux.end())
      genre = LigneConseilProfPrincipal;
    std::int32_t n = static_cast<std::int32_t>(RCR::NombreMaxLiensRessourceCours(
        static_cast<std::uint8_t>(l.Genre), l.Ressource, cours, WinPeriode::AnneeComplete, false));
    // A link exists at this point, so the row must count at least one, or RetirerParticipant could
    // not balance what was added.
    n = std::max(n, 1);
    r.push_back({l.Ressource, genre, GenreParticipantDeLigne(genre), n, LienObligatoire(liens, l.Genre, l.Ressource)});
  }
  TGardePosition garde(WinConvocationConseil::Unite());
  WinConvocationConseil::ParcourirConvocationsDuConseil(conseil, [&] {
    const TConvocationConseil& v = *WinConvocationConseil::Unite().Tampon();
    r.push_back({v.RessourceConvoquee, GenreLigneDeConvoque(v.GenreConvoque), v.GenreConvoque, 1, false});
    return false;
  });
  return r;
}

// Merges into the row with the same participant, row kind and participant kind, or inserts a new
// one. Rows stay grouped by ascending kind, which the positions of RecalculerPositions depend on.
void AjouterParticipant(TDonneesRubriqueConseils& d, const TParticipantAjoute& p,
                        const std::map<std::uint32_t, std::uint32_t>& rangs) {
  const std::uint8_t gp = p.GenreParticipant;
  for (TLigneParticipant& l : d.Lignes)
    if (l.Participant == p.Participant && l.GenreLigne == p.Genre && l.GenreParticipant == gp) {
      // One row serves all the selected councils. A teacher with 1 compulsory link in one council
      // and 2 optional ones in another ends with NombreLiens 3 and NombreIndispensable 1.
      l.NombreLiens += p.Liens;
      if (p.Obligatoire) l.NombreIndispensable += p.Liens;
      return;
    }
  TLigneParticipant nouvelle;
  nouvelle.Participant = p.Participant;
  nouvelle.GenreLigne = p.Genre;
  nouvelle.GenreParticipant = gp;
  nouvelle.NombreLiens = p.Liens;
  nouvelle.NombreIndispensable = p.Obligatoire ? p.Liens : 0;
  auto rang = [&](std::uint32_t n) {
    const auto i = rangs.find(n);
    // A teacher without a rank gets the highest value and so goes after the named ones.
    return i == rangs.end() ? ~0u : i->second;
  };
  // After the rows of its kind (teachers in name order).
  auto i = d.Lignes.begin();
  // Goes past the heading and the rows of lower or equal kind. Among teachers it stops at the
  // first whose rank is higher; a heading has participant 0 and is skipped by that test.
  while (i != d.Lignes.end() && i->GenreLigne <= p.Genre) {
    if (i->GenreLigne == p.Genre && i->Participant != 0 && p.Genre == LigneConseilProfesseurs &&
        rang(i->Participant) > rang(p.Participant))
      break;
    ++i;
  }
  d.Lignes.insert(i, std::move(nouvelle));
}

void RetirerParticipant(TDonneesRubriqueConseils& d, const TParticipantAjoute& p) {
  for (auto i = d.Lignes.begin(); i != d.Lignes.end(); ++i) {
    if (i->Participant != p.Participant || i->GenreLigne != p.Genre ||
        i->GenreParticipant != p.GenreParticipant)
      continue;
    // The row disappears once no selected council links to it any more. The amounts are those read
    // from the council now, so they balance the earlier addition as long as its links have not
    // changed in between. The return must follow the erase, which invalidates the iterator.
    i->NombreLiens -= p.Liens;
    if (p.Obligatoire) i->NombreIndispensable = std::max(0, i->NombreIndispensable - p.Liens);
    if (i->NombreLiens <= 0) d.Lignes.erase(i);
    return;
  }
}

// Both ends are included and whatever lies outside the vector is cut off. The 64-bit bounds let
// callers compute an end from a place and a length without overflow.
void Marquer(std::vector<bool>& v, std::int64_t debut, std::int64_t fin) {
  for (std::int64_t p = std::max<std::int64_t>(debut, 0);
       p <= fin && p < static_cast<std::int64_t>(v.size()); ++p)
    v[static_cast<std::size_t>(p)] = true;
}

// The places where a teacher, class or room has a priority course in the
// way of the session.
void MarquerCoursPrioritaires(const TLigneParticipant& l, std::uint32_t session, std::vector<bool>& v) {
  // The course numbers are collected first and made unique, since a resource can be linked to the
  // same course more than once; the steps after that move the current course.
  std::vector<std::uint32_t> cours;
  WinCalCn::ParcourirCoursLies({GenreRessourceDeLigne(l.GenreLigne), l.Participant, false},
                               WinCours::Enseignement,
                               [&](std::uint32_t c, bool) { cours.push_back(c); });
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeGenants(WinCoursGenantSession::Unite());
  for (const std::uint32_t c : cours) {
    const TCours* k = WinCours::Unite().Vue().Si(c);
    if (!k || k->Parente == WinCours::CoursPereDeFils) continue;
    if (!WinCoursGenantSession::ChercherCoursGenantParPriorite(session, true, c)) continue;
    // The occurrence walk takes neither a course nor a session, so the course is made current
    // here, and RecalculerRubrique has moved to the session beforehand.
    if (!WinCours::AllerAuCours(c)) continue;
    WinCoursGenantSession::ParcourirOccurrencesDuCoursCourantDansSession(
        [&](std::int32_t place, std::int32_t duree) {
          // The end is inclusive, hence the minus one: a course at place 10 with length 2 marks 10
          // and 11.
          Marquer(v, place, std::int64_t{place} + duree - 1);
          return false;
        });
  }
}

// Needs EtatConseilIndisponible already set in EtatPlaces, because class rows copy their
// unavailability from it. The occupied count starts again from zero here, while the other bits are
// kept.
void CalculerLignes(TDonneesRubriqueConseils& d, const std::vector<TConseilPlace>& places) {
  const std::size_t n = static_cast<std::size_t>(d.NombrePlaces);
  for (std::uint32_t& e : d.EtatPlaces) e &= ~EtatOccupes;
  for (TLigneParticipant& l : d.Lignes) {
    if (l.Participant == 0) continue;
    l.ConseilsParPlace.assign(n, {});
    l.Indisponibilites.assign(n, false);
    l.CoursPrioritaires.assign(n, false);
    if (l.GenreLigne == LigneConseilClasse) {
      // With several class rows the last one wins.
      d.ClasseCourante = l.Participant;
      for (std::size_t p = 0; p < n; ++p)
        l.Indisponibilites[p] = (d.EtatPlaces[p] & EtatConseilIndisponible) != 0;
    } else if (l.GenreLigne != LigneConseilSalle) {
      // Rooms have no unavailability ranges in this table and keep an all-false vector.
      for (const auto& [debut, fin] : IP::PlagesDuParticipant(d.SessionRubrique, l.GenreParticipant, l.Participant))
        Marquer(l.Indisponibilites, debut, fin);
    }
    for (const TConseilPlace& c : places) {
      if (!Occupe(l, c)) continue;
      // Only the part of the council that lies within the session's places is recorded; the sum is
      // 64-bit so that it cannot overflow.
      for (std::int64_t p = std::max(c.Place, 0); p < std::int64_t{c.Place} + c.Duree && p < static_cast<std::int64_t>(n); ++p)
        l.ConseilsParPlace[static_cast<std::size_t>(p)].push_back(c.Conseil);
    }
    if (l.GenreLigne != LigneConseilClasse)
      for (std::size_t p = 0; p < n; ++p) {
        // The EtatOccupes bits hold a count of busy rows, not of councils. It stops at the mask's
        // full value, since one more increment would carry into the flag bits.
        if (!l.ConseilsParPlace[p].empty() && (d.EtatPlaces[p] & EtatOccupes) != EtatOccupes) ++d.EtatPlaces[p];
        if (l.Indisponibilites[p]) d.EtatPlaces[p] |= EtatParticipantIndisponible;
      }
    if (EstProfesseur(l.GenreLigne) || l.GenreLigne == LigneConseilClasse || l.GenreLigne == LigneConseilSalle)
      MarquerCoursPrioritaires(l, d.SessionRubrique, l.CoursPrioritaires);
  }
}

// False when the council is not among the placed ones.
bool ObligatoireDans(const TLigneParticipant& l, std::uint32_t conseil,
                     const std::vector<TConseilPlace>& places) {
  for (const TConseilPlace& c : places)
    if (c.Conseil == conseil) return LienObligatoire(c.Liens, GenreRessourceDeLigne(l.GenreLigne), l.Participant);
  return false;
}

// Compares the single selected council with everything else at each place. CalculerLignes must
// have run first with the same number of places, as the rows' arrays are indexed directly below.
void CalculerDiagnostic(TDonneesRubriqueConseils& d, std::uint32_t conseil,
                        const std::vector<TConseilPlace>& places) {
  const std::size_t n = static_cast<std::size_t>(d.NombrePlaces);
  d.DrapeauxPlaces.assign(n, 0);
  d.ProfesseursRouges.assign(n, 0);
  d.ProfesseursOranges.assign(n, 0);
  for (TLigneParticipant& l : d.Lignes) {
    if (l.Participant == 0) continue;
    l.DiagnosticPlaces.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      const bool prioritaire = l.CoursPrioritaires.size() > i && l.CoursPrioritaires[i];
      if (prioritaire) d.DrapeauxPlaces[i] |= 0x20;
      const std::vector<std::uint32_t>& ici = l.ConseilsParPlace[i];
      // The selected council's own presence does not count: alone at its place, it leaves the
      // participant free for a move there.
      const bool occupe = ici.size() >= 2 || (ici.size() == 1 && ici[0] != conseil);
      const bool indisponible = l.Indisponibilites[i];
      bool obligatoireAilleurs = false;
      if (occupe) {
        if (EstProfesseur(l.GenreLigne)) {
          d.DrapeauxPlaces[i] |= 0x10;
          for (const std::uint32_t autre : ici)
            if (autre != conseil && ObligatoireDans(l, autre, places)) obligatoireAilleurs = true;
        } else {
          d.DrapeauxPlaces[i] |= l.GenreLigne == LigneConseilAutres ? 0x40 : 0x01;
        }
      }
      if (indisponible) {
        // Both values contain 0x08; for teachers, delegates, parents and others the 0x10 bit is
        // added, the one a busy teacher also sets.
        const bool personne = EstProfesseur(l.GenreLigne) || l.GenreLigne == LigneConseilDelegues ||
                              l.GenreLigne == LigneConseilParents || l.GenreLigne == LigneConseilAutres;
        d.DrapeauxPlaces[i] |= personne ? 0x18 : 0x08;
      }
      if (!EstProfesseur(l.GenreLigne)) continue;
      // For a compulsory teacher, red means compulsory in another council there, unavailable, or
      // held by a priority course; sitting in another council without being compulsory gives
      // orange. For a teacher who is not compulsory here, each of these cases gives orange. A
      // teacher adds at most one to one of the two counts per place.
      if (l.NombreIndispensable > 0) {
        if (obligatoireAilleurs || indisponible || prioritaire)
          ++d.ProfesseursRouges[i];
        else if (occupe)
          ++d.ProfesseursOranges[i];
      } else if (occupe || indisponible || prioritaire) {
        ++d.ProfesseursOranges[i];
      }
    }
  }
}

// Zero when nothing or more than one council is selected; the diagnosis needs exactly one.
std::uint32_t SeulConseil(const TDonneesRubriqueConseils& d) {
  return d.ConseilsSelectionnes.size() == 1 ? d.ConseilsSelectionnes[0] : 0;
}

}  // namespace

// One rubric shared by all callers, built at the first call. Functions taking d can also work on a
// local one, as LongueurMaxConseil does.
TDonneesRubriqueConseils& RubriqueConseils() {
  static TDonneesRubriqueConseils d;
  return d;
}

const char* CleGenreLigne(std::uint8_t genre) {
  return genre < NombreGenresLigneConseil ? ClesGenres[genre] : "";
}

// The session number is taken by value because AjouterConseilRubrique passes d.SessionRubrique
// itself, which the next line resets. A session that cannot be read leaves the default session and
// places, with the headings still present.
void ReinitialiserRubrique(TDonneesRubriqueConseils& d, std::uint32_t session) {
  d = TDonneesRubriqueConseils{};
  TSessionConseil s{};
  if (WinSessionConseil::CopierSessionConseil(session, s)) {
    d.SessionRubrique = session;
    d.NombrePlaces = std::max(s.PlacesDansSession, 0);
  }
  d.EtatPlaces.assign(static_cast<std::size_t>(d.NombrePlaces), 0);
  // One heading per kind, recognised by participant 0. Loops over the participants have to skip
  // these rows, whose per-place arrays stay empty.
  for (std::uint8_t g = 0; g < NombreGenresLigneConseil; ++g) {
    TLigneParticipant l;
    l.GenreLigne = g;
    l.GenreParticipant = GenreParticipantDeLigne(g);
    d.Lignes.push_back(std::move(l));
  }
  RecalculerPositions(d);
}

// A council already selected, or without a readable course, changes nothing. Without recalculer a
// new row has empty per-place arrays until RecalculerRubrique runs, which lets several councils be
// added for one recalculation.
void AjouterConseilRubrique(std::uint32_t conseil, bool recalculer, TDonneesRubriqueConseils& d) {
  if (d.Lignes.empty()) ReinitialiserRubrique(d, d.SessionRubrique);
  if (std::binary_search(d.ConseilsSelectionnes.begin(), d.ConseilsSelectionnes.end(), conseil)) return;
  TCours c{};
  if (!CC::CoursDuConseil(conseil, c)) return;
  d.DureeSelection += c.Duree;
  if (c.EstExtrait) d.DureeSelectionExtraite += c.Duree;
  // Kept sorted, as the binary searches here and in RetirerConseilRubrique require.
  d.ConseilsSelectionnes.insert(
      std::upper_bound(d.ConseilsSelectionnes.begin(), d.ConseilsSelectionnes.end(), conseil), conseil);
  const auto rangs = RangsProfesseurs();
  for (const TParticipantAjoute& p : ParticipantsDuConseil(conseil)) AjouterParticipant(d, p, rangs);
  RecalculerPositions(d);
  if (recalculer) RecalculerRubrique(d);
}

void AjouterConseilCourantRubrique(bool garder, bool recalculer, TDonneesRubriqueConseils& d) {
  const std::uint32_t conseil = CC::Unite().Handle() ? CC::Unite().NumeroCourant() : 0;
  // The rubric is emptied even when there is no current council, and then holds just its headings.
  if (!garder) ReinitialiserRubrique(d, CC::SessionDuConseilDeClasse(conseil));
  if (conseil != 0) AjouterConseilRubrique(conseil, recalculer, d);
}

void RetirerConseilRubrique(std::uint32_t conseil, bool recalculer, TDonneesRubriqueConseils& d) {
  const auto i = std::lower_bound(d.ConseilsSelectionnes.begin(), d.ConseilsSelectionnes.end(), conseil);
  if (i == d.ConseilsSelectionnes.end() || *i != conseil) return;
  d.ConseilsSelectionnes.erase(i);
  TCours c{};
  if (CC::CoursDuConseil(conseil, c)) {
    d.DureeSelection -= c.Duree;
    if (c.EstExtrait) d.DureeSelectionExtraite -= c.Duree;
    for (const TParticipantAjoute& p : ParticipantsDuConseil(conseil)) RetirerParticipant(d, p);
  }
  // An empty selection has a total of zero whatever lengths were read when adding and removing.
  if (d.ConseilsSelectionnes.empty()) d.DureeSelection = d.DureeSelectionExtraite = 0;
  RecalculerPositions(d);
  if (recalculer) RecalculerRubrique(d);
}

// The order matters: the council unavailabilities go into EtatPlaces first, CalculerLignes reads
// them for the class rows, and CalculerDiagnostic reads the rows. The guards cover the moves made
// in the session, council and course tables along the way.
void RecalculerRubrique(TDonneesRubriqueConseils& d) {
  TGardePosition gardeSession(WinSessionConseil::Unite());
  TGardePosition gardeConseil(CC::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  if (d.SessionRubrique != 0) WinSessionConseil::AllerALaSessionConseil(d.SessionRubrique);
  const std::size_t n = static_cast<std::size_t>(d.NombrePlaces);
  d.EtatPlaces.assign(n, 0);
  bool premier = true;
  for (const std::uint32_t conseil : d.ConseilsSelectionnes) {
    std::vector<bool> indispo(n, false);
    WinIndisponibiliteConseil::ParcourirIndisponibilitesDuConseil(conseil, [&] {
      const TIndisponibiliteConseil& i = *WinIndisponibiliteConseil::Unite().Tampon();
      Marquer(indispo, i.PlaceDebut, i.PlaceFin);
      return false;
    });
    for (std::size_t p = 0; p < n; ++p) {
      // EtatConseilIndisponible is the union over the councils, EtatTousIndisponibles the
      // intersection: the first council sets it and any later one that is available clears it.
      // With one council unavailable at 3 and 4 and another at 4 and 5, the first flag covers 3 to
      // 5 and the second only 4.
      if (indispo[p]) d.EtatPlaces[p] |= EtatConseilIndisponible | (premier ? EtatTousIndisponibles : 0);
      else d.EtatPlaces[p] &= ~EtatTousIndisponibles;
    }
    premier = false;
  }
  d.ClasseCourante = 0;
  d.DrapeauxPlaces.clear();
  d.ProfesseursRouges.clear();
  d.ProfesseursOranges.clear();
  const std::vector<TConseilPlace> places = ConseilsPlacesDeSession(d.SessionRubrique);
  CalculerLignes(d, places);
  if (const std::uint32_t seul = SeulConseil(d)) CalculerDiagnostic(d, seul, places);
}

// Marks, row by row, what stands in the way of the selected council on the range. It reads the
// rows as last recalculated but fetches the placed councils anew. Without a single selected
// council or a usable session it just resets NbMaxDepasse.
void DiagnostiquerPlage(const TPlage& plage, TDonneesRubriqueConseils& d) {
  const std::uint32_t conseil = SeulConseil(d);
  d.NbMaxDepasse = false;
  TSessionConseil s{};
  if (conseil == 0 || !WinSessionConseil::CopierSessionConseil(d.SessionRubrique, s) || s.DureeParJour <= 0)
    return;
  const std::int32_t n = d.NombrePlaces;
  // Integer division gives the first place of the day: with 10 places per day, a range starting at
  // 13 gives 10, and places 10 to 19 are cleared. Marks on other days are left as they are.
  const std::int32_t jour = std::max(plage.Debut, 0) / s.DureeParJour * s.DureeParJour;
  const std::vector<TConseilPlace> places = ConseilsPlacesDeSession(d.SessionRubrique);
  for (TLigneParticipant& l : d.Lignes) {
    if (l.Participant == 0) continue;
    l.DiagnosticPlaces.resize(static_cast<std::size_t>(n), 0);
    for (std::int32_t p = jour; p < jour + s.DureeParJour && p < n; ++p) l.DiagnosticPlaces[static_cast<std::size_t>(p)] = 0;
    for (std::int32_t p = std::max(plage.Debut, 0); p < plage.Debut + plage.Nombre && p < n; ++p) {
      const std::size_t i = static_cast<std::size_t>(p);
      std::uint8_t& diag = l.DiagnosticPlaces[i];
      if (l.Indisponibilites.size() > i && l.Indisponibilites[i]) diag |= DiagIndisponible;
      if (l.CoursPrioritaires.size() > i && l.CoursPrioritaires[i]) diag |= DiagCoursPrioritaire;
      if (l.ConseilsParPlace.size() <= i) continue;
      for (const std::uint32_t autre : l.ConseilsParPlace[i]) {
        if (autre == conseil) continue;
        const auto c = std::find_if(places.begin(), places.end(),
                                    [&](const TConseilPlace& k) { return k.Conseil == autre; });
        // A council recorded in the row but no longer placed is ignored.
        if (c == places.end()) continue;
        diag |= c->Etat == CC::EtatImpose ? DiagOccupeVerrouille : DiagOccupe;
        const bool ressource = EstProfesseur(l.GenreLigne) || l.GenreLigne == LigneConseilClasse ||
                               l.GenreLigne == LigneConseilSalle;
        if (ressource && LienObligatoire(c->Liens, GenreRessourceDeLigne(l.GenreLigne), l.Participant))
          diag |= DiagObligatoireAilleurs;
      }
    }
  }
  // Counts the other councils that overlap the range anywhere, with exclusive ends: a council at 4
  // with length 2 does not touch a range starting at 6. With a maximum of 2, two others are
  // enough, since the selected one would be the third. A maximum of zero or less means no limit.
  if (s.NbMaxConseils > 0) {
    std::int32_t autres = 0;
    for (const TConseilPlace& c : places)
      if (c.Conseil != conseil && c.Place < plage.Debut + plage.Nombre && plage.Debut < c.Place + c.Duree)
        ++autres;
    d.NbMaxDepasse = autres >= s.NbMaxConseils;
  }
}

namespace {

// Looks for a mark on rows with at least one compulsory link. It relies on the marks
// DiagnostiquerPlage left for the same range; places past the array count as unmarked.
template <class Test>
bool ExisteSurPlage(const TPlage& plage, const TDonneesRubriqueConseils& d, Test test, std::uint8_t drapeau) {
  for (const TLigneParticipant& l : d.Lignes) {
    if (l.Participant == 0 || l.NombreIndispensable <= 0 || !test(l.GenreLigne)) continue;
    for (std::int32_t p = std::max(plage.Debut, 0); p < plage.Debut + plage.Nombre; ++p)
      if (static_cast<std::size_t>(p) < l.DiagnosticPlaces.size() &&
          (l.DiagnosticPlaces[static_cast<std::size_t>(p)] & drapeau))
        return true;
  }
  return false;
}

}  // namespace

bool ExisteCoursPrioritaireIndispensable(const TPlage& plage, const TDonneesRubriqueConseils& d) {
  return ExisteSurPlage(
      plage, d,
      [](std::uint8_t g) {
        return g == LigneConseilProfesseurs || g == LigneConseilClasse || g == LigneConseilSalle;
      },
      DiagCoursPrioritaire);
}

bool ExisteProfesseurIndispensableOccupe(const TPlage& plage, const TDonneesRubriqueConseils& d) {
  return ExisteSurPlage(
      plage, d, [](std::uint8_t g) { return g == LigneConseilProfesseurs; }, DiagObligatoireAilleurs);
}

// The councils that cannot stay if the selected one takes the range, sorted and without
// duplicates. A shared president or room is enough; a teacher counts only when compulsory both in
// the selection and in the other council. Class, delegate, parent and other rows cause no
// conflict.
std::vector<std::uint32_t> ConseilsEnConflit(const TPlage& plage, const TDonneesRubriqueConseils& d) {
  std::vector<std::uint32_t> r;
  const std::uint32_t conseil = SeulConseil(d);
  const std::vector<TConseilPlace> places = ConseilsPlacesDeSession(d.SessionRubrique);
  for (const TLigneParticipant& l : d.Lignes) {
    if (l.Participant == 0) continue;
    const bool tous = l.GenreLigne == LigneConseilPresident || l.GenreLigne == LigneConseilSalle;
    const bool obligatoires = EstProfesseur(l.GenreLigne) && l.NombreIndispensable > 0;
    if (!tous && !obligatoires) continue;
    for (std::int32_t p = std::max(plage.Debut, 0); p < plage.Debut + plage.Nombre; ++p) {
      if (static_cast<std::size_t>(p) >= l.ConseilsParPlace.size()) break;
      for (const std::uint32_t autre : l.ConseilsParPlace[static_cast<std::size_t>(p)])
        if (autre != conseil && (tous || ObligatoireDans(l, autre, places))) r.push_back(autre);
    }
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<std::uint32_t> DepositionnerConseilsEnConflit(
    const TPlage& plage, TDonneesRubriqueConseils& d, const std::function<void(std::uint32_t)>& avant) {
  // The whole list is settled before the first council is unplaced, and is returned to the caller.
  // The rubric is not recalculated here, so its rows still show the old placements until
  // RecalculerRubrique runs.
  const std::vector<std::uint32_t> conflits = ConseilsEnConflit(plage, d);
  for (const std::uint32_t autre : conflits) {
    // Called while the council still has its place, so the callback can read it.
    if (avant) avant(autre);
    WinCalCn::PlacerConseil(CC::Unite().Vue()[autre].Cours, CC::EtatNonPlace, CC::PlaceNonPlacee, false);
  }
  return conflits;
}

namespace {

// Tells whether a row leaves a place free. The compulsory test is passed in because
// ParticipantLibreAPlace reads the links from the store, while LongueurMaxConseil uses a list
// gathered once. Places beyond the row's arrays count as having nothing on them.
bool Libre(const TLigneParticipant& l, std::size_t p, bool compterIndisponibilite,
           const std::function<bool(std::uint32_t conseil)>& obligatoireDans) {
  const bool indisponible =
      compterIndisponibilite && p < l.Indisponibilites.size() && l.Indisponibilites[p];
  static const std::vector<std::uint32_t> aucun;
  const std::vector<std::uint32_t>& ici = p < l.ConseilsParPlace.size() ? l.ConseilsParPlace[p] : aucun;
  switch (l.GenreLigne) {
    case LigneConseilProfPrincipal:
    case LigneConseilProfesseurs:
    case LigneConseilClasse:
    case LigneConseilSalle: {
      const bool prioritaire = p < l.CoursPrioritaires.size() && l.CoursPrioritaires[p];
      // compterIndisponibilite switches off the unavailabilities only; a priority course still
      // blocks a compulsory resource.
      if (l.NombreIndispensable > 0 && (indisponible || prioritaire)) return false;
      // Teachers are blocked by a council where they are compulsory, even if they are optional in
      // the selection.
      if (EstProfesseur(l.GenreLigne))
        for (const std::uint32_t conseil : ici)
          if (obligatoireDans(conseil)) return false;
      return true;
    }
    default:
      // President, delegates, parents and others are blocked by any council at the place.
      return ici.empty() && !indisponible;
  }
}

}  // namespace

bool ParticipantLibreAPlace(const TLigneParticipant& l, std::int32_t place, bool compterIndisponibilite) {
  // A negative place is no place of the session, so nothing can be in the way.
  if (place < 0) return true;
  return Libre(l, static_cast<std::size_t>(place), compterIndisponibilite, [&](std::uint32_t conseil) {
    return CC::ExisteConseil(conseil) &&
           LienObligatoire(WinCalCn::LiensDuCours(CC::Unite().Vue()[conseil].Cours),
                           GenreRessourceDeLigne(l.GenreLigne), l.Participant);
  });
}

// The longest length the council can reach by stretching one way within its day, its present
// length included. Gives 0 when the council or session cannot be read, and a full day when it is
// not placed.
std::int32_t LongueurMaxConseil(std::uint32_t conseil, TSens sens, bool active,
                                bool compterIndisponibilite) {
  if (!active) return 1;
  TCours c{};
  TSessionConseil s{};
  if (!CC::CoursDuConseil(conseil, c) ||
      !WinSessionConseil::CopierSessionConseil(CC::SessionDuConseilDeClasse(conseil), s) ||
      s.DureeParJour <= 0)
    return 0;
  if (!WinCalCn::EstPlace(c.Etat) || c.Place < 0) return s.DureeParJour;
  const std::int32_t debutJour = c.Place / s.DureeParJour * s.DureeParJour;
  const std::int32_t finJour = debutJour + s.DureeParJour;
  const bool suivant = sens == TSens::Suivant;
  // Already at the edge of its day on that side, so there is nothing to gain.
  if (suivant ? c.Place + c.Duree >= finJour : c.Place <= debutJour) return c.Duree;
  // The places from the council outwards to the end (or start) of its day,
  // each row free until its first place that is not.
  TDonneesRubriqueConseils d;
  {
    TGardePosition garde(CC::Unite());
    if (!CC::AllerAuConseil(conseil)) return c.Duree;
    // A local rubric, so the shared one keeps its selection. The council has to be made current
    // first because this call works on the current one; the guard covers that move.
    AjouterConseilCourantRubrique(false, true, d);
  }
  const std::vector<TConseilPlace> places = ConseilsPlacesDeSession(d.SessionRubrique);
  // Each row can only shorten this, as its count stops at the length left by the rows before. With
  // 10 places per day and a council at 12 with length 2, going forward starts at 20 - 14 = 6
  // places; a teacher blocked at 17 leaves 14 to 16, and the result is 2 + 3 = 5.
  std::int32_t longueur = suivant ? finJour - (c.Place + c.Duree) : c.Place - debutJour;
  for (const TLigneParticipant& l : d.Lignes) {
    // Delegates and parents do not limit the stretch.
    if (l.Participant == 0 || l.GenreLigne == LigneConseilDelegues ||
        l.GenreLigne == LigneConseilParents)
      continue;
    const auto obligatoireDans = [&](std::uint32_t autre) { return ObligatoireDans(l, autre, places); };
    std::int32_t n = 0;
    while (n < longueur) {
      const std::int32_t p = suivant ? c.Place + c.Duree + n : c.Place - 1 - n;
      if (p < 0 || !Libre(l, static_cast<std::size_t>(p), compterIndisponibilite, obligatoireDans)) break;
      ++n;
    }
    longueur = n;
  }
  return c.Duree + longueur;
}

const TLigneParticipant* LigneDeListe(std::int32_t position, std::uint8_t genre,
                                      const TDonneesRubriqueConseils& d) {
  // Position 0 is the heading and 1 up to the count are the participants. With the heading at 4,
  // position 2 is rank 6, stored at index 5. The pointer is valid until rows are added, removed or
  // reset.
  if (genre >= NombreGenresLigneConseil || position < 0 || position > d.NombreDuGenre[genre]) return nullptr;
  const std::int32_t rang = d.DebutGenre[genre] + position;
  return rang >= 1 && rang <= static_cast<std::int32_t>(d.Lignes.size())
             ? &d.Lignes[static_cast<std::size_t>(rang - 1)]
             : nullptr;
}

const TLigneParticipant* ChercherLigneRessource(std::uint8_t genre, std::uint32_t ressource,
                                                const TDonneesRubriqueConseils& d) {
  for (const TLigneParticipant& l : d.Lignes) {
    // Number 0 is refused because the headings carry it. The kind here is a resource kind, not a
    // row kind: 0 for teachers of either row kind, 2 for classes, and any other value for rooms.
    if (l.Participant != ressource || ressource == 0) continue;
    const bool trouve = genre == 0   ? l.GenreLigne == LigneConseilProfPrincipal ||
                                           l.GenreLigne == LigneConseilProfesseurs
                        : genre == 2 ? l.GenreLigne == LigneConseilClasse
                                     : l.GenreLigne == LigneConseilSalle;
    if (trouve) return &l;
  }
  return nullptr;
}

std::uint8_t GenreDeLaLigneDeRang(std::int32_t rang, bool& entete, const TDonneesRubriqueConseils& d) {
  entete = false;
  // Searches from the last heading back, so the first one at or before the rank is the right one.
  // With headings at 1, 3 and 4, rank 3 is a heading and rank 2 a participant of the first kind. A
  // rank past the end gives the last kind, one below 1 gives kind 0 and no heading.
  for (int g = NombreGenresLigneConseil - 1; g >= 0; --g)
    if (rang >= d.DebutGenre[static_cast<std::size_t>(g)]) {
      entete = rang == d.DebutGenre[static_cast<std::size_t>(g)];
      return static_cast<std::uint8_t>(g);
    }
  return 0;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Session 0 gives the shared rubric its headings before any council is chosen.
  ReinitialiserRubrique(RubriqueConseils(), 0);
}

// Leaves no rows at all, not even headings; AjouterConseilRubrique puts the headings back when it
// finds none.
void Finaliser() { RubriqueConseils() = TDonneesRubriqueConseils{}; }

}  // namespace zem::WinRbCns
