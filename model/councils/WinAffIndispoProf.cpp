/*
 * Turns the stored unavailability ranges of a group of participants into two bit sets over a
 * session's places, from which the cells are drawn. Calculer rebuilds both sets; AspectCellule and
 * DragRendIndisponible only read them. MarquerRectangle changes the sets alone, as a preview,
 * while Peindre writes the rectangle for each participant and then calls Calculer, so the preview
 * gives way to what is stored. The title and a delegate's timetable look the participant up in the
 * participants list, which must be built by then.
 */
#include "model/councils/WinAffIndispoProf.h"

#include <algorithm>

#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinCivilite.h"

namespace zem::WinAffIndispoProf {

namespace {

namespace IP = WinIndisponibiliteParticipantConseil;
namespace AP = WinAffParticipantConseil;

const Traduction::TTexte TextesIndispoProf[] = {
    {"FicAffIndispoProfIndisponibilites", "Indisponibilités pour la session"},
};

bool Session(std::uint32_t session, TSessionConseil& s) {
  return session != 0 && WinSessionConseil::CopierSessionConseil(session, s);
}

}  // namespace

void Calculer(std::uint32_t session, const std::vector<AP::TParticipant>& p, TEnsembles& e) {
  TSessionConseil s{};
  e.Places = Session(session, s) ? std::max<std::int32_t>(s.PlacesDansSession, 0) : 0;
  // Rounds up to whole groups of 32 bits: 50 places give (50 + 31) / 32 * 32 = 64, and 0 places
  // give 0. The bits from Places on are padding and are not set here.
  const int taille = (e.Places + 31) / 32 * 32;
  for (TArrayOfBit* ensemble : {&e.TousIndisponibles, &e.AuMoinsUnIndisponible}) {
    ensemble->SetTaille(0);
    ensemble->SetTaille(taille);
  }
  // Without participants the next loop would leave each place marked as unavailable for all of
  // them.
  if (e.Places == 0 || p.empty()) return;
  // This set starts full and loses the places where a participant is free; the other starts empty
  // and gains places.
  for (int place = 0; place < e.Places; ++place) e.TousIndisponibles.SetBit(place, true);
  TArrayOfBit travail(taille);
  for (const AP::TParticipant& participant : p) {
    for (int place = 0; place < e.Places; ++place) travail.SetBit(place, false);
    // Overlapping ranges merge in travail, and a range that ends beyond the session stops at
    // Places.
    for (const auto& [debut, fin] : IP::PlagesDuParticipant(session, participant.first, participant.second))
      for (std::uint32_t place = debut; place <= fin && place < static_cast<std::uint32_t>(e.Places); ++place)
        travail.SetBit(static_cast<int>(place), true);
    for (int place = 0; place < e.Places; ++place) {
      if (travail.Bit(place))
        e.AuMoinsUnIndisponible.SetBit(place, true);
      else
        e.TousIndisponibles.SetBit(place, false);
    }
  }
}

TAspect AspectCellule(const TEnsembles& e, std::int32_t place) {
  // Tested first, because a place in this set is in the other one too and would otherwise show as
  // hatched.
  if (e.TousIndisponibles.Bit(place)) return TAspect::Plein;
  return e.AuMoinsUnIndisponible.Bit(place) ? TAspect::Hachure : TAspect::Libre;
}

bool DragRendIndisponible(const TEnsembles& e, std::int32_t place) {
  return !e.TousIndisponibles.Bit(place);
}

void MarquerRectangle(TEnsembles& e, const PlagesDePlaces::TRectangle& r,
                      std::uint32_t placesParJour, bool indisponible) {
  for (std::uint32_t jour = r.Gauche; jour <= r.Droite; ++jour)
    for (std::uint32_t ligne = r.Haut; ligne <= r.Bas; ++ligne) {
      const auto place = static_cast<int>(jour * placesParJour + ligne);
      // With 20 places a day, day 2 and row 5 give place 45; in a session of 42 places it is
      // skipped.
      if (place >= e.Places) continue;
      e.TousIndisponibles.SetBit(place, indisponible);
      e.AuMoinsUnIndisponible.SetBit(place, indisponible);
    }
}

void Peindre(std::uint32_t session, const std::vector<AP::TParticipant>& p,
             const PlagesDePlaces::TRectangle& r, bool indisponible, TEnsembles& e) {
  TSessionConseil s{};
  // The duration must be positive before it is cast to unsigned, where a negative value would
  // become a huge number of places.
  if (!Session(session, s) || s.DureeParJour <= 0 || p.empty()) return;
  const auto parJour = static_cast<std::uint32_t>(s.DureeParJour);
  for (const AP::TParticipant& participant : p) {
    if (indisponible)
      IP::AjouterRectangleIndisponibiliteParticipant(session, participant.first, participant.second, r,
                                                     parJour);
    else
      IP::RetirerRectangleIndisponibiliteParticipant(session, participant.first, participant.second, r,
                                                     parJour);
  }
  UniteTable::SignalerBaseModifiee();
  Calculer(session, p, e);
}

TObjetEmploiDuTemps ObjetEmploiDuTemps(const std::vector<AP::TParticipant>& p) {
  if (p.size() != 1) return {};
  if (p.front().first == AP::GenreProfesseur) return {1, p.front().second};
  if (p.front().first != AP::GenreEleve) return {};
  // The class is read from the row in the list, so a delegate absent from it gets no timetable.
  const int rang = AP::RangDuParticipant(p.front());
  if (rang < 0) return {};
  const std::uint32_t classe = AP::Lignes()[static_cast<std::size_t>(rang)].Classe;
  return classe != 0 ? TObjetEmploiDuTemps{3, classe} : TObjetEmploiDuTemps{};
}

int ColonnesVisibles(std::int32_t jours, int largeur) {
  if (jours <= 5) return 6;
  // For 12 days, a width of 430 gives min(12, 8) = 8 columns; a width of 40 gives 0, raised to 1.
  return std::max(1, std::min<int>(jours, largeur / 50));
}

int HauteurMinimaleLigne(std::int32_t placesParHeure, bool ecranEtroit) {
  switch (placesParHeure) {
    case 1: return ecranEtroit ? 20 : 30;
    case 2: return ecranEtroit ? 10 : 15;
    case 4: return ecranEtroit ? 6 : 8;
    default: return ecranEtroit ? 5 : 7;
  }
}

std::string TitreUnParticipant(std::uint32_t session, const std::vector<AP::TParticipant>& p) {
  if (p.size() != 1) return {};
  const int rang = AP::RangDuParticipant(p.front());
  if (rang < 0) return {};
  const TRessourceConvoquee& r = AP::Lignes()[static_cast<std::size_t>(rang)];
  std::string t;
  if (r.Civilite != 0 && WinCivilite::Unite().Handle()) t = WinCivilite::LibelleCivilite(r.Civilite);
  if (!t.empty()) t += ' ';
  t += r.Nom;
  t += " - ";
  t += Traduction::Traduire("FicAffIndispoProfIndisponibilites");
  TSessionConseil s{};
  if (Session(session, s)) {
    t += ' ';
    t += s.Libelle.str();
  }
  return t;
}

void Initialiser() { Traduction::AjouterTextes(TextesIndispoProf); }

}  // namespace zem::WinAffIndispoProf
