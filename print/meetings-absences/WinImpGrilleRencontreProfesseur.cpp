/*
 * Lays out the teachers' meeting plans as report lines, keeps the print's options as a fixed block
 * of bytes and builds the texts shown for a meeting and in the header. Remplir takes the teachers
 * in the order given, asks NombrePages how many pages each needs and gives every page a header
 * line, a body line and, if wanted, a legend. The list split used for counting pages and the one
 * used for picking a page's meetings rest on the same capacities. Record numbers, not records,
 * pass between the functions, and each one looks up what it needs in the model stores.
 */
#include "print/meetings-absences/WinImpGrilleRencontreProfesseur.h"

#include <algorithm>
#include <cstring>

#include "framework/Traduction.h"
#include "model/meetings/WinLegendeGrilleRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "print/meetings-absences/DessinGrilleRencontre.h"
#include "print/meetings-absences/WinImpRencontreListeProfesseur.h"

namespace zem {
namespace WinImpGrilleRencontreProfesseur {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;

// Some of these keys belong to the family sheet: WinImpGrilleRencontreParentsEleves takes its
// default introduction and its mail subject from them, so removing one here affects that print
// too.
const Traduction::TTexte Textes[] = {
    {"FicImpGrilleRencontreProfesseurImpressionDuPlanningDesRencontres",
     "Impression du planning des rencontres des professeurs"},
    {"FicImpGrilleRencontreProfesseurContenu", "Contenu"},
    {"FicImpGrilleRencontreProfesseurImprimerDesiderata", "Imprimer les souhaits"},
    {"FicImpGrilleRencontreProfesseurImprimerClasseEleve", "Imprimer la classe de l'élève"},
    {"FicImpGrilleRencontreProfesseurOccuperEspace", "Occuper toute la largeur"},
    {"FicImpGrilleRencontreProfesseurImpPlanningsVides", "Imprimer les plannings vides"},
    {"FicImpGrilleRencontreProfesseur15min", "15 min"},
    {"FicImpGrilleRencontreProfesseur30min", "30 min"},
    {"FicImpGrilleRencontreProfesseur45min", "45 min"},
    {"FicImpGrilleRencontreProfesseurLegende", "Légende"},
    {"FicImpGrilleRencontreProfesseurSouhaiteeParLeProfesseur", "Souhaitée par le professeur"},
    {"FicImpGrilleRencontreProfesseurIndispensablePourLeProfesseur", "Indispensable pour le professeur"},
    {"FicImpGrilleRencontreProfesseurSouhaiteeParLeParent", "Souhaitée par le parent"},
    {"FicImpGrilleRencontreProfesseurIndispensablePourLeParent", "Indispensable pour le parent"},
    {"FicImpGrilleRencontreParentsElevesVeuillezTrouverCiJoint",
     "Veuillez trouver ci-joint le planning des rencontres parents-professeurs."},
    {"FicImpGrilleRencontreParentsElevesEnListe", "En liste"},
    {"FicImpGrilleRencontreParentsElevesEnGrille", "En grille"},
    {"FicImpGrilleRencontreParentsElevesCorpsPlanning", "Corps du planning"},
    {"FicImpGrilleRencontreParentsElevesEntetePlanning", "En-tête du planning"},
    {"FicImpGrilleRencontreParentsElevesPlanningRencontre", "Planning des rencontres"},
    {"FicImpGrilleRencontreParentsElevesParentsProfesseur", "parents-professeurs"},
    {"FicImpDesiderataProfesseurDu", "du"},
    {"FicImpPlanningRencontreSalle", "Salle"},
    {"FicImpPlanningRencontreDisposition", "Disposition"},
    {"FicImpPlanningRencontreNombreHeuresParPage", "Nombre d'heures par page"},
    {"WinImpressionChoisissezVotreImpression", "Choisissez votre impression"},
    {"WinImpressionAucuneDonneeAImprimer", "Il n'y a aucune donnée à imprimer."},
    {"FicEtatTraitementEnCours", "Traitement en cours..."},
};

// Where each option lies from byte 1004.
constexpr std::size_t OMode = 0, ODesiderata = 1, OOccuper = 2, OHeures = 3, OTexteIntro = 7, OIntroduction = 8,
                      OClasse = 264, OVides = 265, Taille = 266;

}  // namespace

TOptions OptionsParDefaut() {
  TOptions o;
  // Cut to what a single length byte can describe, so the default text survives a round trip
  // through the bytes.
  o.Introduction = Coupe(Traduire("FicImpGrilleRencontreParentsElevesVeuillezTrouverCiJoint"), CapaciteIntroduction);
  return o;
}

// The order of the options differs from the family sheet's block, so the two blocks cannot be
// exchanged. The vector starts zeroed, which leaves zeros behind a short introduction.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  std::vector<std::uint8_t> v(Taille, 0);
  const auto b = [](bool x) { return static_cast<std::uint8_t>(x ? 1 : 0); };
  v[OMode] = b(o.Grille);
  v[ODesiderata] = b(o.Desiderata);
  v[OOccuper] = b(o.OccuperEspace);
  const auto heures = static_cast<std::uint32_t>(o.HeuresParPage);
  // The number takes bytes 3 to 6, lowest first: 5 is written as 5, 0, 0, 0. Going byte by byte
  // avoids depending on the machine's byte order or on alignment.
  for (std::size_t i = 0; i < 4; ++i) v[OHeures + i] = static_cast<std::uint8_t>(heures >> (8 * i));
  v[OTexteIntro] = b(o.TexteIntroduction);
  const std::size_t n = std::min(o.Introduction.size(), CapaciteIntroduction);
  // The length is at 8 and the text from 9 to 263 at most, so a full introduction stops just
  // before OClasse at 264.
  v[OIntroduction] = static_cast<std::uint8_t>(n);
  std::memcpy(v.data() + OIntroduction + 1, o.Introduction.data(), n);
  v[OClasse] = b(o.ClasseEleve);
  v[OVides] = b(o.AvecPlanningsVides);
  return v;
}

TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets, const TOptions& defauts) {
  // All or nothing: with fewer than 266 bytes no option is read, which also keeps every index
  // below within the block.
  if (octets.size() < Taille) return defauts;
  const std::vector<std::uint8_t>& v = octets;
  TOptions o;
  o.Grille = v[OMode] != 0;
  o.Desiderata = v[ODesiderata] != 0;
  o.OccuperEspace = v[OOccuper] != 0;
  std::uint32_t heures = 0;
  for (std::size_t i = 0; i < 4; ++i) heures |= std::uint32_t{v[OHeures + i]} << (8 * i);
  // The bytes may hold any 32-bit value, so the number is brought into range before it is used to
  // divide the session into pages.
  o.HeuresParPage = DessinGrilleRencontre::HeuresParPageValides(static_cast<std::int32_t>(heures));
  o.TexteIntroduction = v[OTexteIntro] != 0;
  o.Introduction.assign(reinterpret_cast<const char*>(v.data() + OIntroduction + 1),
                        std::min<std::size_t>(v[OIntroduction], CapaciteIntroduction));
  o.ClasseEleve = v[OClasse] != 0;
  o.AvecPlanningsVides = v[OVides] != 0;
  return o;
}

int NombrePagesListe(const TMiseEnPage& mp, std::uint32_t m) {
  return DessinGrilleRencontre::TDecoupageListe{mp.Capacite(1), mp.Capacite(2)}.NombrePages(m);
}

// Must use the same two capacities as NombrePagesListe, or a meeting could fall outside the pages
// counted.
std::pair<std::uint32_t, std::uint32_t> RencontresDeLaPage(const TMiseEnPage& mp, std::uint32_t m, int page) {
  return DessinGrilleRencontre::TDecoupageListe{mp.Capacite(1), mp.Capacite(2)}.Page(m, page);
}

std::vector<std::uint32_t> RencontresPlacees(std::uint32_t professeur, std::uint32_t session, bool parPlace) {
  struct TPlacee {
    std::int32_t Place;
    std::uint32_t Numero;
  };
  std::vector<TPlacee> v;
  WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(session, professeur, [&] {
    const TRencontre& r = *WinRencontre::Unite().Tampon();
    // Place and number are copied during the walk, because the buffer only holds the current
    // meeting and the sort comes later.
    if (WinRencontre::EstPlacee(r.Etat)) v.push_back({r.Place, WinRencontre::Unite().NumeroCourant()});
    return false;
  });
  // With parPlace, records 7, 9 and 3 at places 12, 4 and 4 come out as 3, 9, 7; without it, as 3,
  // 7, 9. The number settles equal places, so the result is the same at each run.
  std::sort(v.begin(), v.end(), [parPlace](const TPlacee& a, const TPlacee& b) {
    if (parPlace && a.Place != b.Place) return a.Place < b.Place;
    return a.Numero < b.Numero;
  });
  std::vector<std::uint32_t> numeros;
  numeros.reserve(v.size());
  for (const TPlacee& p : v) numeros.push_back(p.Numero);
  return numeros;
}

// In grid mode the teacher plays no part, so all teachers of a session get the same number of
// pages; an unknown session gives one. In list mode the placed meetings decide.
int NombrePages(const TOptions& options, const TMiseEnPage& mp, std::uint32_t professeur, std::uint32_t session) {
  if (options.Grille) {
    const TSessionRencontre* s = WinSessionRencontre::Unite().Vue().Si(session);
    return s ? DessinGrilleRencontre::NombrePagesGrille(s->DebutSession, s->Duree, options.HeuresParPage) : 1;
  }
  return NombrePagesListe(mp, static_cast<std::uint32_t>(RencontresPlacees(professeur, session, true).size()));
}

// Shares the choice of teachers with the list print. Teachers without a placed meeting are dealt
// with later, in Remplir, according to AvecPlanningsVides.
std::vector<std::uint32_t> ProfesseursAImprimer(bool selection, std::uint32_t session) {
  return WinImpRencontreListeProfesseur::ProfesseursAImprimer(selection, false, session);
}

// False means the page is too short, and the lines are then untouched. True does not promise any
// line: with empty plans off, every teacher may have been passed over.
bool Remplir(TLignesGrilleProfesseur& lignes, const std::vector<std::uint32_t>& professeurs,
             const TOptions& options, const TMiseEnPage& mp, std::uint32_t session) {
  if (!mp.PageSuffisante()) return false;
  const auto L = static_cast<std::uint32_t>(mp.Lignes);
  const std::uint32_t legende = mp.Desiderata ? 4 : 0;
  for (const std::uint32_t p : professeurs) {
    const bool placee = !RencontresPlacees(p, session, false).empty();
    if (!placee && !options.AvecPlanningsVides) continue;
    const std::string nom = Coupe(WinProfesseur::LibelleProfesseur(p, 9), 255);
    const int pages = NombrePages(options, mp, p, session);
    for (int i = 1; i <= pages; ++i) {
      // Closes a page left open by earlier lines, so that the header falls on a page's first line.
      lignes.CompleterPage();
      TLigneGrilleProfesseur entete;
      entete.Genre = Ligne_Entete;
      entete.NomProfesseur = nom;
      entete.Professeur = p;
      entete.Page = static_cast<std::uint32_t>(i);
      lignes.Ajouter(entete);
      if (i == 1) lignes.AjouterBlancs(static_cast<std::uint32_t>(mp.LignesEntete() - 1));
      TLigneGrilleProfesseur corps;
      corps.Genre = Ligne_Corps;
      corps.Professeur = p;
      corps.NomProfesseur = nom;
      corps.Page = static_cast<std::uint32_t>(i);
      lignes.Ajouter(corps);
      // Blanks up to the legend's place, then the legend and its three
      // lines, which complete the page.
      const std::uint32_t position = lignes.Nombre() % L;
      if (position != 0 && position < L - legende) lignes.AjouterBlancs(L - legende - position);
      if (legende != 0) {
        TLigneGrilleProfesseur l;
        l.Genre = Ligne_Legende;
        l.Professeur = p;
        l.Page = static_cast<std::uint32_t>(i);
        lignes.Ajouter(l);
      }
      lignes.CompleterPage();
    }
  }
  return true;
}

std::string TexteEleve(std::uint32_t rencontre, bool classe) {
  TRencontre r{};
  // Works on a copy of the record, so the name and class lookups cannot change the student number
  // in use. An unknown meeting gives an empty text.
  if (!WinRencontre::Unite().CopierArticle(rencontre, &r)) return {};
  std::string t = WinEleve::NomPremierPrenomEleve(r.PointeurEleve);
  if (classe) {
    const std::string c = WinRelationRessourceEleve::NomClasseDeLEleve(r.PointeurEleve);
    // The class adds its own blanks on both sides: "6A" gives " (6A) " after the name. A student
    // without a class keeps the bare name.
    if (!c.empty()) t += " (" + c + ") ";
  }
  return t;
}

std::string TexteResponsables(std::uint32_t rencontre) {
  const std::vector<std::uint32_t> parents = WinLegendeGrilleRencontre::ResponsablesDeLaRencontre(rencontre);
  std::string t;
  // The limit applies to the guardians read, not to the names kept: if the first has no name, the
  // text holds the second alone and a third is not looked at.
  for (std::size_t i = 0; i < parents.size() && i < 2; ++i) {
    std::string nom = WinResponsable::CiviliteEtNomResponsable(parents[i]);
    // Without a civility the label starts with its blank.
    const std::size_t debut = nom.find_first_not_of(' ');
    // A label made only of blanks is erased whole and then skipped, which avoids a stray comma.
    nom.erase(0, debut == std::string::npos ? nom.size() : debut);
    if (nom.empty()) continue;
    if (!t.empty()) t += ", ";
    t += nom;
  }
  return t;
}

TTextesEntete TextesEntete(const std::string& nomProfesseur, std::uint32_t professeur, std::uint32_t session) {
  TTextesEntete t;
  for (const char* cle : {"FicImpGrilleRencontreParentsElevesPlanningRencontre",
                          "FicImpGrilleRencontreParentsElevesParentsProfesseur", "FicImpDesiderataProfesseurDu"})
    t.Titre += Traduire(cle) + " ";
  // Each part of the title brings its own blank, so the title ends with one.
  t.Titre += WinSessionRencontre::JourSessionRencontreEnChaine(session) + " ";
  t.Pour = Traduire("WinConstPour") + " " + nomProfesseur;
  const std::uint32_t salle =
      WinRelationSessionRencontreProfSalle::SalleDuProfesseurDansSession(professeur, session);
  const TSalle* s = WinSalle::Unite().Vue().Si(salle);
  const std::string nomSalle = s ? s->Nom.str() : std::string();
  // Without a room, or with one that has no name, Salle stays empty and the header shows no
  // dangling dash.
  if (!nomSalle.empty()) t.Salle = " - " + Traduire("FicImpPlanningRencontreSalle") + " " + nomSalle + " ";
  return t;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpGrilleRencontreProfesseur
}  // namespace zem
