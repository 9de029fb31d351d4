/*
 * Chooses and orders the teachers of a meeting session, then lays them out as print rows with
 * their rooms. ProfesseursAImprimer and Remplir are used in turn with the same session and the
 * same per-room choice: Remplir opens a block whenever the room differs from the previous
 * teacher's, so it depends on the order made by the first. Both look rooms up through
 * TSallesDesProfesseurs, whose default room is treated as having no name. Page positions come from
 * the row count modulo the page capacity.
 */
#include "print/meetings-absences/WinImpRencontreListeProfesseur.h"

#include <algorithm>

#include "features/meetings/WinAffRencontre.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem {
namespace WinImpRencontreListeProfesseur {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;
namespace RSP = WinRelationSessionRencontreProfSalle;

const Traduction::TTexte Textes[] = {
    {"FicImpRencontreListeProfesseurImpressionListe", "Impression de la liste des professeurs"},
    {"FicImpRencontreListeProfesseurClasseeParSalle", "Une liste par salle"},
    {"FicImpRencontreListeProfesseurUneSalleParPage", "Une salle par page"},
    {"FicImpPlanningRencontreDisposition", "Disposition"},
    {"FicImpDesiderataParentsElevesImprimerPrenomProf", "Imprimer le prénom des professeurs"},
    {"FicImpRessourceProfesseurListeListe", "Liste des professeurs"},
    {"FicAffPlanningRencontreSansSalle", "Sans salle"},
    {"FicCalculRencontresSession", "Session"},
    {"FicCalculRencontresDu", "du"},
    {"WinConstNom", "Nom"},
    {"WinConstSalle", "Salle"},
    {"WinImpressionContenu", "Contenu"},
};

// A room that is not found gives an empty name, which the callers handle like a room without a
// name.
std::string NomSalle(std::uint32_t salle) {
  const TSalle* s = WinSalle::Unite().Vue().Si(salle);
  return s ? s->Nom.str() : std::string();
}

}  // namespace

// The short form takes precedence: with court set, prenom has no effect.
std::string LibelleProfesseur(std::uint32_t professeur, bool prenom, bool court) {
  return WinProfesseur::LibelleProfesseur(professeur, court ? 6 : prenom ? 5 : 7);
}

// For an unknown session the title ends after "du", with no name.
std::string TitreSession(std::uint32_t session) {
  const TSessionRencontre* s = WinSessionRencontre::Unite().Vue().Si(session);
  return Traduire("FicCalculRencontresSession") + " " + Traduire("FicCalculRencontresDu") + " " +
         (s ? s->Libelle.str() : std::string());
}

std::vector<std::uint32_t> ProfesseursAImprimer(bool selection, bool parSalle, std::uint32_t session) {
  namespace AP = WinAffProfesseur;
  AP::TSourceProfesseurs source(
      AP::ColProfNom, selection ? AP::OptionSelection : AP::OptionSession,
      [] { return WinAffRencontre::RessourcesChoisies(WinAffRencontre::GenreProfesseurs); });
  source.Actualiser();
  // This order, by name, is the final one for a single list and the starting point for the sort by
  // room.
  std::vector<std::uint32_t> professeurs = source.Ordre();
  if (!parSalle) return professeurs;
  // By the room's name, as the teachers list sorts its room column: the
  // named rooms first, the default room (no name) last; by name within.
  RSP::TSallesDesProfesseurs salles;
  const std::uint32_t parDefaut = salles.ParDefaut();
  struct TCle {
    std::uint32_t Professeur;
    bool SansNom;
    std::string Nom;
  };
  std::vector<TCle> cles;
  for (const std::uint32_t p : professeurs) {
    const std::uint32_t s = salles.Salle(p, session);
    // The default room is given an empty name without a lookup, so it sorts with the unnamed rooms
    // at the end.
    const std::string nom = s == parDefaut ? std::string() : NomSalle(s);
    cles.push_back({p, nom.empty(), nom});
  }
  // The sort has to be stable: teachers whose rooms compare equal keep the name order they came
  // in.
  std::stable_sort(cles.begin(), cles.end(), [](const TCle& a, const TCle& b) {
    if (a.SansNom != b.SansNom) return !a.SansNom;
    return ComparerTexteLocale(a.Nom, b.Nom, true) < 0;
  });
  for (std::size_t i = 0; i < cles.size(); ++i) professeurs[i] = cles[i].Professeur;
  return professeurs;
}

void Remplir(TLignesImpRencontreListeProfesseur& lignes, const std::vector<std::uint32_t>& professeurs,
             const TOptions& options, std::uint32_t session) {
  const int parPage = lignes.LignesParPage();
  // Without a line on the page there is nothing to lay out, and the modulo below would divide by
  // zero.
  if (parPage <= 0) return;
  const auto L = static_cast<std::uint32_t>(parPage);
  const bool parSalle = options.UneListeParSalle;
  RSP::TSallesDesProfesseurs salles;
  bool premiere = true;
  std::uint32_t precedente = 0;
  const auto ligne = [&](std::uint8_t genre, std::uint32_t professeur, const std::string& nom,
                         const std::string& salle) {
    TLigneImpRencontreListeProfesseur l;
    l.GenreLigne = genre;
    l.Professeur = professeur;
    l.Nom = Coupe(nom, Capacite);
    l.Salle = Coupe(salle, Capacite);
    lignes.Ajouter(std::move(l));
  };
  for (std::size_t k = 0; k < professeurs.size(); ++k) {
    const std::uint32_t p = professeurs[k];
    const std::uint32_t salle = salles.Salle(p, session);
    // premiere makes the first teacher open a block whatever his room number is, since the 0 in
    // precedente is not yet a real room.
    const bool nouvelle = parSalle && (premiere || salle != precedente);
    premiere = false;
    precedente = salle;
    const std::uint32_t position = lignes.Nombre() % L;
    // A heading is due at the top of a page as well as at a change of room, so a block that runs
    // over a page gets its heading again.
    if (position == 0 || nouvelle) {
      // At a page's start there is nothing to fill: a block taller than a
      // page would otherwise leave that whole page blank.
      if (position != 0) {
        // The room's block: its heading and each of its teachers with the
        // empty line under him, counted in this session alone.
        // The default room's teachers mostly have no link: those listed
        // under it are counted instead.
        std::uint32_t professeursDeLaSalle = 0;
        if (salle == salles.ParDefaut()) {
          // Counts the run of teachers from this one on with the same room; this is right because
          // the list is grouped by room.
          for (std::size_t j = k; j < professeurs.size() && salles.Salle(professeurs[j], session) == salle; ++j)
            ++professeursDeLaSalle;
        } else {
          professeursDeLaSalle = RSP::NombreDeRelationsDeLaSalleDansSession(salle, session);
        }
        const std::uint32_t bloc = 2 * professeursDeLaSalle + 1;
        // The >= accounts for the empty line placed before the heading. With 40 lines a page, a
        // room of 3 teachers has a block of 7: from position 32 it ends exactly on the last line,
        // from 33 it moves to the next page.
        if ((nouvelle && options.UneListeParPage) || position + bloc >= L) lignes.CompleterPage();
      }
      lignes.Ajouter();
      std::string titreSalle = Traduire("WinConstSalle");
      if (parSalle) {
        const std::string nom = salle == salles.ParDefaut() ? std::string() : NomSalle(salle);
        // An unnamed room gets the same title as the default room, not the word for a room
        // followed by nothing.
        titreSalle = nom.empty() ? Traduire("FicAffPlanningRencontreSansSalle") : titreSalle + " " + nom;
      }
      ligne(Ligne_Entete, 0, Traduire("WinConstNom"), titreSalle);
      if (parSalle && options.UneListeParPage) lignes.Ajouter();
    }
    ligne(Ligne_Professeur, p, LibelleProfesseur(p, options.PrenomProf),
          salle == salles.ParDefaut() ? std::string() : NomSalle(salle));
    // This is the second line per teacher counted in the block size above; the two must change
    // together.
    if (parSalle) lignes.Ajouter();
  }
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpRencontreListeProfesseur
}  // namespace zem
