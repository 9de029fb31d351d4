/*
 * Finds why a meeting has no place, and turns such a reason into a code and back into a text. The
 * saturation analyser compares, for the teacher and then for the parents, the minutes their
 * meetings need with the minutes the session leaves them; the other lays the unavailable minutes
 * of those concerned over one another and looks for a free run. Both start by clearing their
 * reasons and give false when the meeting has no record. Whoever stores a saturation's code must
 * store the resource number too, since CreerDepuisCode needs both to name the person.
 */
#include "model/meetings/WinRaisonEchecRencontre.h"

#include <algorithm>

#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinLegendeGrilleRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinProfesseur.h"

namespace zem {

namespace RRE = WinRencontre;
namespace RDR = WinDisponibiliteRencontre;
namespace Legende = WinLegendeGrilleRencontre;

namespace {

// Several of these are pieces of one sentence, joined as they stand: their leading and trailing
// blanks must stay.
const Traduction::TTexte Textes[] = {
    {"WinRaisonEchecRencontreToutEssaye", "Aucune solution trouvée"},
    {"WinRaisonEchecRencontreSaturation", "Pas assez de places disponibles pour "},
    {"WinRaisonEchecRencontreLeProfesseur", "le professeur "},
    {"WinRaisonEchecRencontreLeResponsable", "le responsable "},
    {"WinRaisonEchecRencontreUneRessource", "une ressource"},
    {"WinRaisonEchecRencontreReduirePause", " (diminuer la durée inter-rencontres?)"},
    {"WinRaisonEchecRencontreIndispoCroisee",
     "Pas assez de disponibilités communes entre session, professeur et responsable"},
};

// The unavailable minutes of the session and of the elements given (kind,
// number), united; elements without record add nothing.
TMinutesJour MinutesUnies(std::uint32_t session,
                          std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> elements,
                          const std::vector<std::uint32_t>& parents = {}) {
  TMinutesJour unies{};
  // The searches below move the table's current record; the guard puts the caller's back on
  // leaving.
  TGardePosition garde(RDR::Unite());
  auto unir = [&](std::uint8_t genre, std::uint32_t element) {
    if (!RDR::AllerALaDisponibiliteRencontre(session, genre, element)) return;
    const TMinutesJour& m = RDR::Unite().Tampon()->MinutesIndisponibles;
    for (std::size_t i = 0; i < unies.size(); ++i) unies[i] |= m[i];
  };
  unir(GenreSession, session);
  for (const auto& [genre, element] : elements) unir(genre, element);
  for (const std::uint32_t p : parents) unir(GenreResponsable, p);
  return unies;
}

}  // namespace

std::string TRaisonEchecRencontreToutEssaye::Libelle() const {
  return Traduction::Traduire("WinRaisonEchecRencontreToutEssaye");
}

// A resource of number 0 or without record leaves the title with no name after it.
std::string TRaisonEchecRencontreParSaturation::Libelle() const {
  std::string texte = Traduction::Traduire("WinRaisonEchecRencontreSaturation");
  if (GenreRessource == RessourceProfesseur) {
    TProfesseur p{};
    texte += Traduction::Traduire("WinRaisonEchecRencontreLeProfesseur");
    if (Ressource != 0 && WinProfesseur::Unite().CopierArticle(Ressource, &p)) texte += p.Nom.str();
  } else if (GenreRessource == RessourceResponsable) {
    TResponsable p{};
    texte += Traduction::Traduire("WinRaisonEchecRencontreLeResponsable");
    if (Ressource != 0 && WinResponsable::Unite().CopierArticle(Ressource, &p)) texte += p.Nom.str();
  } else {
    texte += Traduction::Traduire("WinRaisonEchecRencontreUneRessource");
  }
  if (ReduirePause != 0) texte += Traduction::Traduire("WinRaisonEchecRencontreReduirePause");
  return texte;
}

// Byte 0 holds 2, byte 1 the resource kind, byte 2 the pause flag: a parent (1) with the flag
// gives 2 + 256 + 65536 = 65794. CreerDepuisCode takes the bytes apart the same way, so the two
// change together.
std::int32_t TRaisonEchecRencontreParSaturation::Code() const {
  return 2 + GenreRessource * 256 + ReduirePause * 65536;
}

std::string TRaisonEchecRencontreParIndispoCroisee::Libelle() const {
  return Traduction::Traduire("WinRaisonEchecRencontreIndispoCroisee");
}

bool TAnalyseurEchecRencontreParSaturation::Analyser(std::uint32_t rencontre) {
  ViderRaisons();
  // Set before the resources are examined: AnalyserRessource reads it to find the session and to
  // count this meeting although it is not placed.
  Rencontre = rencontre;
  TRencontre m{};
  if (!RRE::Unite().CopierArticle(rencontre, &m)) return false;
  AnalyserRessource(RessourceProfesseur, m.PointeurProfesseur);
  for (const std::uint32_t p : Legende::ResponsablesDeLaRencontre(rencontre))
    AnalyserRessource(RessourceResponsable, p);
  return NombreRaisons() > 0;
}

// Adds at most one reason. In a session of 120 minutes, none unavailable, meetings of 130 minutes
// in total exceed the room outright (flag 0). Four meetings of 100 minutes in total with pauses of
// 10 would fit alone, but 120 - 120 / 60 = 118 is less than 100 + 3 * 10 = 130, so the pauses are
// to blame (flag 1).
void TAnalyseurEchecRencontreParSaturation::AnalyserRessource(std::uint8_t genre,
                                                              std::uint32_t ressource) {
  TRencontre m{};
  TSessionRencontre s{};
  if (!RRE::Unite().CopierArticle(Rencontre, &m) ||
      !WinSessionRencontre::Unite().CopierArticle(m.PointeurSessionRencontre, &s))
    return;
  const std::int64_t u = WinRaisonEchecRencontre::MinutesIndisponiblesRessource(
      m.PointeurSessionRencontre, genre == RessourceProfesseur ? GenreProfesseur : GenreResponsable,
      ressource);
  // Restarted for each resource: after Analyser they hold the figures of the last one counted.
  Nombre = 0;
  DureeTotale = 0;
  for (const std::uint32_t n :
       Legende::RencontresDeLaRessource(genre, ressource, m.PointeurSessionRencontre)) {
    TRencontre r{};
    if (!RRE::Unite().CopierArticle(n, &r) || RRE::RencontreNonRequise(r.VoeuEleve, r.VoeuProfesseur))
      continue;
    // The failed meeting counts although it has no place; the others weigh only once placed.
    if (n != Rencontre && !RRE::EstPlacee(r.Etat)) continue;
    ++Nombre;
    DureeTotale += static_cast<std::uint32_t>(std::max(0, r.Duree));
  }
  // Signed: a session whose unavailable minutes outnumber its length has
  // no room at all, not a huge one.
  const std::int64_t d = s.Duree;
  const std::int64_t pause = genre == RessourceProfesseur ? s.DureeInterRencontresProfesseurs
                                                          : s.DureeInterRencontresResponsables;
  const std::int64_t total = DureeTotale;
  if (total > d - u)
    AjouterRaison(std::make_unique<TRaisonEchecRencontreParSaturation>(genre, ressource, 0));
  else if (Nombre > 0 && d - u - d / 60 < total + pause * (static_cast<std::int64_t>(Nombre) - 1))
    AjouterRaison(std::make_unique<TRaisonEchecRencontreParSaturation>(genre, ressource, 1));
}

bool TAnalyseurEchecRencontreParIndispoCroisee::Analyser(std::uint32_t rencontre) {
  ViderRaisons();
  TRencontre m{};
  TSessionRencontre s{};
  if (!RRE::Unite().CopierArticle(rencontre, &m) ||
      !WinSessionRencontre::Unite().CopierArticle(m.PointeurSessionRencontre, &s))
    return false;
  const TMinutesJour minutes = MinutesUnies(
      m.PointeurSessionRencontre,
      {{GenreProfesseur, m.PointeurProfesseur}, {GenreRencontre, rencontre}},
      Legende::ResponsablesDeLaRencontre(rencontre));
  // c is the length of the free run ending at minute a, started again at 1 on a free full hour.
  // For a meeting of 15 minutes, free minutes 590 to 609 give 10 at 599, 1 at 600 and 10 at 609,
  // so no place is found.
  std::int32_t c = 0;
  for (std::int32_t a = std::max(0, s.DebutSession);
       a < std::min(s.DebutSession + s.Duree, MinutesParJour); ++a) {
    if (RDR::MinuteIndisponible(minutes, a))
      c = 0;
    else
      c = a % 60 == 0 ? 1 : c + 1;
    // One run long enough clears this cause; a session with no minute inside the day finds none
    // and gets the reason.
    if (c >= m.Duree) return false;
  }
  AjouterRaison(std::make_unique<TRaisonEchecRencontreParIndispoCroisee>());
  return true;
}

namespace WinRaisonEchecRencontre {

std::unique_ptr<TRaisonEchec> CreerDepuisCode(std::int32_t code, std::uint32_t ressource) {
  // Unsigned, so that the shifts are plain byte moves: 65794 gives 2, then 257 cut to kind 1, then
  // flag 1.
  const auto bits = static_cast<std::uint32_t>(code);
  switch (bits & 0xFF) {
    case 1:
      return std::make_unique<TRaisonEchecRencontreToutEssaye>();
    case 2:
      return std::make_unique<TRaisonEchecRencontreParSaturation>(
          static_cast<std::uint8_t>(bits >> 8), ressource, static_cast<std::uint8_t>(bits >> 16));
    case 3:
      return std::make_unique<TRaisonEchecRencontreParIndispoCroisee>();
    default:
      return nullptr;
  }
}

std::unique_ptr<TRaisonEchec> RaisonDeLaRencontre(std::uint32_t rencontre) {
  TRencontre r{};
  if (!RRE::Unite().CopierArticle(rencontre, &r) || r.CodeEchec == 0) return nullptr;
  return CreerDepuisCode(r.CodeEchec, r.RessourceEchec);
}

std::int32_t MinutesIndisponiblesRessource(std::uint32_t session, std::uint8_t genre,
                                           std::uint32_t ressource) {
  TSessionRencontre s{};
  if (!WinSessionRencontre::Unite().CopierArticle(session, &s)) return 0;
  // United before counting, so a minute barred by both session and resource counts once.
  const TMinutesJour minutes = MinutesUnies(session, {{genre, ressource}});
  std::int32_t n = 0;
  for (std::int32_t a = std::max(0, s.DebutSession);
       a < std::min(s.DebutSession + s.Duree, MinutesParJour); ++a)
    if (RDR::MinuteIndisponible(minutes, a)) ++n;
  return n;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinRaisonEchecRencontre
}  // namespace zem
