/*
 * Keeps the list of council participants shown on screen, and creates, changes and deletes their
 * records. ConstruireRessourcesConvoquees fills the single shared state, from the current
 * session's councils or from the whole base, and ActualiserValeursTri gives each row a numeric
 * sort value and orders the list. The editing functions write to the tables and leave the list as
 * it is, so the caller has to build it again to see their effect. TSelectionResponsables, at the
 * end, is a separate list of the persons responsible for students, filtered by class and
 * optionally folded under initial letters.
 */
#include "model/councils/WinAffParticipantConseil.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/RangsIndex.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinParticipantConseil.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinAffParticipantConseil {

namespace {

namespace CC = WinConseilDeClasse;
namespace CV = WinConvocationConseil;
namespace IP = WinIndisponibiliteParticipantConseil;
namespace PC = WinPresidentConseil;
namespace AP = WinAutreParticipantConseil;
namespace EC = WinEleveConseil;
namespace PE = WinParentDEleveConseil;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"WinAffParticipantConseilProfesseur", "Professeur"},
    {"WinAffParticipantConseilPresident", "Président"},
    {"WinAffParticipantConseilEleve", "Élève"},
    {"WinAffParticipantConseilParentDEleve", "Parent d'élève"},
    {"WinAffParticipantConseilAutre", "Autre"},
    {"WinAffParticipantConseilDejaDansLaListe", "Ce participant est déjà dans la liste."},
    {"WinAffParticipantConseilPasEleve", "La base ne contient aucun élève."},
    {"WinAffParticipantConseilElevesSansClasse",
     "Aucun élève n'appartient à une classe ou à un groupe."},
    {"WinAffParticipantConseilSelectionnez", "Sélectionnez les élèves délégués"},
    {"WinAffParticipantConseilParticipantUtilise",
     "participe à des conseils : son attribut ne peut pas être modifié."},
    {"WinAffParticipantConseilDelegueUtilise",
     "Ce délégué est convoqué à des conseils de sa classe :"},
    {"WinAffParticipantConseilConfirmeSuppressionParticipantLibre",
     "Voulez-vous supprimer ce participant ?"},
    {"WinAffParticipantConseilFormatSuppressionParticipantsLibres",
     "Voulez-vous supprimer ces %d participants ?"},
    {"WinAffParticipantConseilConfirmeSuppressionParticipantOccupeEtLibres",
     "Un des participants sélectionnés est convoqué à des conseils. Voulez-vous tous les "
     "supprimer ?"},
    {"WinAffParticipantConseilSuppressionParticipantsOccupesEtLibres",
     "%d des participants sélectionnés sont convoqués à des conseils. Voulez-vous tous les "
     "supprimer ?"},
    {"WinAffParticipantConseilConfirmeSuppressionParticipantLibreMaisPasOccupes",
     "Voulez-vous supprimer seulement le participant qui n'est convoqué à aucun conseil ?"},
    {"WinAffParticipantConseilFormatSuppressionParticipantsLibresMaisPasOccupes",
     "Voulez-vous supprimer seulement les %d participants qui ne sont convoqués à aucun "
     "conseil ?"},
    {"WinAffParticipantConseilConfirmeEnleveParticipantOccupe",
     "Ce participant sera retiré des conseils de la session. Voulez-vous continuer ?"},
    {"WinAffParticipantConseilConfirmeSuppressionParticipantOccupe",
     "Ce participant est convoqué à des conseils. Voulez-vous le supprimer ?"},
    {"WinAffParticipantConseilFormatSuppressionParticipantsOccupes",
     "Les %d participants sélectionnés sont convoqués à des conseils. Voulez-vous les "
     "supprimer ?"},
    {"WinAffParticipantConseilNettoyerRessourcesConvoquees",
     "Voulez-vous supprimer tous les élèves et parents d'élèves délégués, avec leurs "
     "convocations ?"},
};

// Lignes is held in display order, so a row's rank is its position here. The sort column and the
// mode outlive a rebuild of the list; Initialiser and Finaliser put all three back to their
// defaults.
struct TEtat {
  std::vector<TRessourceConvoquee> Lignes;
  int ColonneTri = ColonneNom;
  bool ModeAutres = false;
};

TEtat& Etat() {
  static TEtat e;
  return e;
}

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// Closing the dialog in any way other than Yes counts as a refusal.
bool Demander(const std::string& texte) {
  return VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// The limit is counted in bytes of the string; a shorter text comes back unchanged.
std::string Couper(const std::string& texte, std::size_t n) {
  return texte.size() > n ? texte.substr(0, n) : texte;
}

// ---- Reading the participants

TRessourceConvoquee LigneProfesseur(std::uint32_t professeur) {
  // Unlike LireParticipant, this does not report failure: a teacher whose record can't be copied
  // still gets a row, with its civility left at 0.
  TRessourceConvoquee r;
  r.GenreConvoque = GenreProfesseur;
  r.RessourceConvoquee = professeur;
  r.Nom = Couper(WinProfesseur::LibelleProfesseur(professeur, 2), 30);
  TProfesseur p{};
  if (WinProfesseur::Unite().Handle() && WinProfesseur::Unite().CopierArticle(professeur, &p))
    r.Civilite = p.Civilite;
  return r;
}

// The row of a participant of kind 1 to 4 as its table holds it; false
// when it is no record.
bool LireParticipant(std::uint8_t genre, std::uint32_t numero, TRessourceConvoquee& r) {
  // Callers reuse one row for participants of different kinds, so it is cleared first; otherwise
  // the function of one participant could show on the next. A teacher has no case below and gives
  // false, which is why callers go through LigneProfesseur for that kind.
  r = TRessourceConvoquee{};
  r.GenreConvoque = genre;
  r.RessourceConvoquee = numero;
  switch (genre) {
    case GenrePresident: {
      TPresidentConseil p{};
      if (!PC::Unite().Handle() || !PC::Unite().CopierArticle(numero, &p)) return false;
      r.Nom = p.Nom.str();
      r.Civilite = p.Civilite;
      return true;
    }
    case GenreAutre: {
      TAutreParticipantConseil a{};
      if (!AP::Unite().Handle() || !AP::Unite().CopierArticle(numero, &a)) return false;
      r.Nom = a.Nom.str();
      r.Civilite = a.Civilite;
      r.Fonction = a.Fonction.str();
      return true;
    }
    // This kind has no civility, which stays at 0. It is the one kind that fills Classe and Eleve,
    // the latter being 0 when the delegate is not tied to a student record.
    case GenreEleve: {
      TEleveConseil e{};
      if (!EC::Unite().Handle() || !EC::Unite().CopierArticle(numero, &e)) return false;
      r.Nom = e.Nom.str();
      r.Classe = e.Classe;
      r.Eleve = e.Eleve;
      return true;
    }
    case GenreParent: {
      TParentDEleveConseil pe{};
      if (!PE::Unite().Handle() || !PE::Unite().CopierArticle(numero, &pe)) return false;
      r.Nom = pe.Nom.str();
      r.Civilite = pe.Civilite;
      return true;
    }
    default:
      return false;
  }
}

// The presidents that preside a council course.
std::set<std::uint32_t> PresidentsUtilises() {
  // A president is attached through the council's course and not through a convocation, so the
  // courses have to be read. The council numbers are collected first, and the courses are read
  // once the guard's scope has ended.
  std::set<std::uint32_t> r;
  if (!CC::Unite().Handle()) return r;
  std::vector<std::uint32_t> conseils;
  {
    TGardePosition garde(CC::Unite());
    CC::Unite().Parcourir(0, [&] {
      conseils.push_back(CC::Unite().NumeroCourant());
      return false;
    });
  }
  for (const std::uint32_t n : conseils) {
    TCours cours{};
    if (CC::CoursDuConseil(n, cours) && cours.PresidentConseil != 0)
      r.insert(cours.PresidentConseil);
  }
  return r;
}

// The callback answers true on the first convocation, which ends the search: only the existence of
// one matters here, not the count.
bool Convoque(std::uint8_t genre, std::uint32_t numero) {
  return CV::Unite().Handle() &&
         CV::ParcourirConvocationsDuParticipant(genre, numero, [] { return true; });
}

void Inserer(std::vector<TRessourceConvoquee>& lignes, std::set<TParticipant>& vus,
             TRessourceConvoquee r) {
  // The set holds the pairs of kind and number already listed. A teacher linked to three councils
  // of the session gives one row, and RangDuParticipant can rely on a pair being found once at
  // most.
  if (vus.insert({r.GenreConvoque, r.RessourceConvoquee}).second) lignes.push_back(std::move(r));
}

// ---- Sorting

// A record's rank from 0 in an index; no record or one not in the index has
// no value.
std::uint32_t Rang(const TRangsIndex& rangs, std::uint32_t n) {
  // Ranks returned as such are below ValeurManquante, so an ascending sort puts the rows without a
  // value after all the others.
  const std::uint32_t r = rangs.Rang(n);
  return n != 0 && r < ValeurManquante ? r : ValeurManquante;
}

// Kind and number settle equal names. As that pair is unique in the list, two different rows are
// never equivalent, and the result does not depend on std::sort, which gives no promise about
// equal elements.
bool AvantParNom(const TRessourceConvoquee& a, const TRessourceConvoquee& b) {
  const int c = ComparerTexteLocale(a.Nom, b.Nom, true);
  if (c != 0) return c < 0;
  return std::tie(a.GenreConvoque, a.RessourceConvoquee) <
         std::tie(b.GenreConvoque, b.RessourceConvoquee);
}

// The rank of each row in an order of the rows, as the row's sort value.
template <class Avant>
void RangsDesLignes(std::vector<TRessourceConvoquee>& lignes, Avant avant) {
  // Sorts positions rather than rows, then writes each row's place in that order. For the names C,
  // A, B, ordre becomes 1, 2, 0 and the rows receive 2, 0, 1. Rows that compare equal keep their
  // present relative order and still get different ranks.
  std::vector<std::size_t> ordre(lignes.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return avant(lignes[a], lignes[b]); });
  for (std::size_t rang = 0; rang < ordre.size(); ++rang)
    lignes[ordre[rang]].ValeurTri = static_cast<std::uint32_t>(rang);
}

// ---- Deleting

void SupprimerIndisponibilites(std::uint8_t genre, std::uint32_t numero, std::uint32_t session) {
  if (!IP::Unite().Handle()) return;
  // The numbers are gathered before anything is deleted, so that the table does not change under
  // the traversal. Session 0 stands for every session.
  std::vector<std::uint32_t> liste;
  const auto garder = [&] {
    liste.push_back(IP::Unite().NumeroCourant());
    return false;
  };
  if (session != 0)
    IP::ParcourirIndisponibilitesDuParticipantDansSession(genre, numero, session, garder);
  else
    IP::ParcourirIndisponibilitesDuParticipant(genre, numero, garder);
  for (const std::uint32_t n : liste) IP::SupprimerIndisponibiliteParticipant(n, true);
}

// A teacher leaves the councils of the current session: its links to their
// courses and its unavailabilities in that session only (the other
// sessions keep theirs).
void RetirerProfesseurDeLaSession(std::uint32_t professeur) {
  // The teacher's own record stays in the base. Without a current session nothing is removed.
  const std::uint32_t session = WinAffSessionConseil::SessionCourante();
  if (session == 0) return;
  SupprimerIndisponibilites(GenreProfesseur, professeur, session);
  // Links are collected over all the session's councils and deleted afterwards, so no list of
  // relations is read while it is being shortened.
  std::vector<std::uint32_t> liens;
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session)) {
    TCours cours{};
    if (!CC::CoursDuConseil(conseil, cours)) continue;
    for (const std::uint32_t l : RCR::RelationsDuCours(CC::Unite().Vue()[conseil].Cours,
                                                      RCR::Professeur)) {
      TRelationCoursRessource rel{};
      if (RCR::Unite().CopierArticle(l, &rel) && rel.GenreRessource == RCR::Professeur &&
          rel.Ressource == professeur)
        liens.push_back(l);
    }
  }
  for (const std::uint32_t l : liens) RCR::SupprimerRelation(l);
}

// The single point through which the deletions here pass. For a teacher it only means leaving the
// current session; for the other four kinds the record itself goes. It asks nothing and does not
// mark the base changed, which is left to the callers.
void SupprimerUnParticipant(const TParticipant& p) {
  switch (p.first) {
    case GenreProfesseur:
      RetirerProfesseurDeLaSession(p.second);
      break;
    case GenrePresident:
      PC::SupprimerPresidentConseil(p.second, true);
      break;
    case GenreAutre:
      AP::SupprimerAutreParticipantConseil(p.second, true);
      break;
    case GenreEleve:
      // Its convocations and unavailabilities go with it.
      EC::SupprimerEleveConseil(p.second, true);
      break;
    case GenreParent:
      PE::SupprimerParentDEleveConseil(p.second, true);
      break;
    default:
      break;
  }
}

bool GestionEleves() { return WinPreference::InfosBaseCourante().GererEleves != 0; }

}  // namespace

std::string LibelleGenre(std::uint8_t genre) {
  // The mask drops the top bit, so a kind of 0x80 + GenreAutre gets the same label as GenreAutre.
  switch (genre & 0x7F) {
    case GenreProfesseur:
      return Traduire("WinAffParticipantConseilProfesseur");
    case GenrePresident:
      return Traduire("WinAffParticipantConseilPresident");
    case GenreEleve:
      return Traduire("WinAffParticipantConseilEleve");
    case GenreParent:
      return Traduire("WinAffParticipantConseilParentDEleve");
    case GenreAutre:
      return Traduire("WinAffParticipantConseilAutre");
    default:
      return {};
  }
}

// The values follow the alphabetical order of the French labels, from Autre to Professeur, and do
// not change with the language displayed. An unknown kind gives 0 and comes first.
std::uint32_t OrdreGenre(std::uint8_t genre) {
  switch (genre & 0x7F) {
    case GenreAutre:
      return 1;
    case GenreEleve:
      return 2;
    case GenreParent:
      return 3;
    case GenrePresident:
      return 4;
    case GenreProfesseur:
      return 5;
    default:
      return 0;
  }
}

// With session true, the rows come from three sources for each council: the president in its
// course, the teachers linked to that course, and the convocations for the other kinds. With
// session false, each record of the four kinds other than teachers is listed, whether it is
// convoked or not. In both cases a participant whose record can't be read is left out.
void ConstruireRessourcesConvoquees(bool session) {
  std::vector<TRessourceConvoquee> lignes;
  std::set<TParticipant> vus;
  TRessourceConvoquee r;
  if (session) {
    const std::uint32_t s = WinAffSessionConseil::SessionCourante();
    if (s != 0 && CC::Unite().Handle())
      for (const std::uint32_t conseil : CC::ListeConseilsDeSession(s)) {
        TCours cours{};
        if (!CC::CoursDuConseil(conseil, cours)) continue;
        if (cours.PresidentConseil != 0 &&
            LireParticipant(GenrePresident, cours.PresidentConseil, r))
          Inserer(lignes, vus, r);
        TRelationCoursRessource rel{};
        for (const std::uint32_t l :
             RCR::RelationsDuCours(CC::Unite().Vue()[conseil].Cours, RCR::Professeur))
          if (RCR::Unite().CopierArticle(l, &rel) && rel.GenreRessource == RCR::Professeur)
            Inserer(lignes, vus, LigneProfesseur(rel.Ressource));
        // Only the pair is kept from each convocation, since the buffer is that of the current
        // record; the participants' own tables are read after the traversal.
        std::vector<TParticipant> convoques;
        CV::ParcourirConvocationsDuConseil(conseil, [&] {
          const TConvocationConseil& c = *CV::Unite().Tampon();
          convoques.emplace_back(c.GenreConvoque, c.RessourceConvoquee);
          return false;
        });
        for (const TParticipant& p : convoques)
          if (LireParticipant(p.first, p.second, r)) Inserer(lignes, vus, r);
      }
  } else {
    for (const std::uint8_t genre : {GenrePresident, GenreEleve, GenreParent, GenreAutre}) {
      TUniteTable* unite = WinParticipantConseil::UniteParticipantConseil(genre);
      if (!unite || !unite->Handle()) continue;
      std::vector<std::uint32_t> numeros;
      {
        TGardePosition garde(*unite);
        unite->Parcourir(0, [&] {
          numeros.push_back(unite->NumeroCourant());
          return false;
        });
      }
      // The order by record number still shows after the final sort on the function column, where
      // rows with the same function keep their relative order.
      std::sort(numeros.begin(), numeros.end());
      for (const std::uint32_t n : numeros)
        if (LireParticipant(genre, n, r)) Inserer(lignes, vus, r);
    }
  }
  // The old list is replaced only now, even by an empty one when there is no current session.
  // Ranks, and references obtained from Lignes, must not be kept across this call.
  Etat().Lignes = std::move(lignes);
  ActualiserValeursTri();
}

void ViderRessourcesConvoquees() { Etat().Lignes.clear(); }

// Gives the live list and not a copy: a rebuild or a change of sort column moves the rows under a
// caller that kept a reference.
const std::vector<TRessourceConvoquee>& Lignes() { return Etat().Lignes; }

// Compares the kind as it stands, without the 0x7F mask used for labels. The rank holds until the
// next sort or rebuild; -1 means that the participant is not listed.
int RangDuParticipant(const TParticipant& p) {
  const auto& lignes = Etat().Lignes;
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].GenreConvoque == p.first && lignes[i].RessourceConvoquee == p.second)
      return static_cast<int>(i);
  return -1;
}

std::string TexteCellule(const TRessourceConvoquee& r, int colonne) {
  switch (colonne) {
    case ColonneCivilite:
      return r.Civilite != 0 && WinCivilite::Unite().Handle() ? WinCivilite::LibelleCivilite(r.Civilite)
                                                              : std::string();
    case ColonneNom:
      return r.Nom;
    case ColonneAttribut:
      return LibelleGenre(r.GenreConvoque);
    case ColonneFonction:
      return r.Fonction;
    case ColonneClasse: {
      const TClasse* c =
          r.Classe != 0 && WinClasse::Unite().Handle() ? WinClasse::Unite().Vue().Si(r.Classe) : nullptr;
      return c ? c->Nom.str() : std::string();
    }
    default:
      return {};
  }
}

int ColonneTri() { return Etat().ColonneTri; }

void DefinirColonneTri(int colonne) {
  // On an empty list the request is dropped and the former column stays in force for the next
  // build.
  if (Etat().Lignes.empty()) return;
  Etat().ColonneTri = colonne;
  ActualiserValeursTri();
}

// Works in two steps: the switch reduces the chosen column to one number per row, then a common
// sort orders by that number and settles ties by name. It must run after each change of the rows
// or of the column, as ValeurTri is not updated elsewhere.
void ActualiserValeursTri() {
  auto& lignes = Etat().Lignes;
  switch (Etat().ColonneTri) {
    case ColonneCivilite: {
      const TRangsIndex rangs(WinCivilite::Unite(), WinCivilite::IndexLibelle);
      for (auto& l : lignes) l.ValeurTri = Rang(rangs, l.Civilite);
      break;
    }
    case ColonneNom:
      // AvantParNom already separates all rows, so the ranks are distinct and the tie rule of the
      // final sort is not reached.
      RangsDesLignes(lignes, AvantParNom);
      break;
    case ColonneAttribut:
      for (auto& l : lignes) l.ValeurTri = OrdreGenre(l.GenreConvoque);
      break;
    case ColonneFonction:
      RangsDesLignes(lignes, [](const TRessourceConvoquee& a, const TRessourceConvoquee& b) {
        return ComparerTexteLocale(a.Fonction, b.Fonction, true) < 0;
      });
      // Only the kind GenreAutre has a function. The rank just given to the other rows is
      // overwritten, which sends them to the end instead of letting their empty text come first.
      for (auto& l : lignes)
        if ((l.GenreConvoque & 0x7F) != GenreAutre) l.ValeurTri = ValeurManquante;
      break;
    case ColonneClasse: {
      const TRangsIndex rangs(WinClasse::Unite(), WinClasse::IndexNom);
      for (auto& l : lignes)
      {
        const TClasse* c = l.Classe != 0 && WinClasse::Unite().Handle()
                               ? WinClasse::Unite().Vue().Si(l.Classe)
                               : nullptr;
        // A class without a name counts as no class, so the row goes to the end with those that
        // have none.
        l.ValeurTri = c && !c->Nom.str().empty() ? Rang(rangs, l.Classe) : ValeurManquante;
      }
      break;
    }
    // An unknown column gives equal values, which leaves the order by name.
    default:
      for (auto& l : lignes) l.ValeurTri = 0;
  }
  // With the column of kinds, two students both have 2 and are ordered by name, while a president
  // with 4 comes after them whatever the names.
  std::sort(lignes.begin(), lignes.end(),
            [](const TRessourceConvoquee& a, const TRessourceConvoquee& b) {
              if (a.ValeurTri != b.ValeurTri) return a.ValeurTri < b.ValeurTri;
              return AvantParNom(a, b);
            });
}

// Finds the smallest name that does not come before the text. With Bernard, Dupont and Martin, "C"
// leads to Dupont, and "Z" gives -1. All rows are examined because the list may be sorted on
// another column, where the first match met is not the nearest.
int RangDuTexte(const std::string& texte) {
  const auto& lignes = Etat().Lignes;
  int meilleur = -1;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (ComparerTexteLocale(lignes[i].Nom, texte, true) < 0) continue;
    if (meilleur < 0 || AvantParNom(lignes[i], lignes[static_cast<std::size_t>(meilleur)]))
      meilleur = static_cast<int>(i);
  }
  return meilleur;
}

bool ModeAutresParticipants() { return Etat().ModeAutres; }
void DefinirModeAutresParticipants(bool mode) { Etat().ModeAutres = mode; }

// Decides whether a deletion needs the stronger question and whether the kind may change. Teachers
// count as used without any lookup, presidents are searched for in the councils' courses, and the
// rest are looked up in the convocations. The president's case walks through all councils on each
// call.
bool ParticipantUtilise(const TRessourceConvoquee& r) {
  switch (r.GenreConvoque & 0x7F) {
    case GenreProfesseur:
      return true;
    case GenrePresident:
      return PresidentsUtilises().count(r.RessourceConvoquee) != 0;
    default:
      return Convoque(r.GenreConvoque, r.RessourceConvoquee);
  }
}

// Until the last step, a cell is either secondary or editable, never both. The flag gestionEleves
// stands for a base that manages its students: the name and kind of a delegate are then closed to
// editing. A parent's civility, for instance, is editable without that management and secondary
// with it.
TRegleCellule RegleCellule(const TRessourceConvoquee& r, int colonne, bool gestionEleves,
                           bool consultation) {
  const std::uint8_t g = r.GenreConvoque & 0x7F;
  const bool delegue = g == GenreEleve || g == GenreParent;
  TRegleCellule c;
  switch (colonne) {
    case ColonneNom:
    case ColonneAttribut:
      c.Secondaire = g == GenreProfesseur || (delegue && gestionEleves);
      c.Modifiable = !c.Secondaire;
      break;
    case ColonneCivilite:
      c.Secondaire = g == GenreProfesseur || g == GenreEleve || (g == GenreParent && gestionEleves);
      c.Modifiable = !c.Secondaire;
      break;
    case ColonneFonction:
      c.Secondaire = g != GenreAutre;
      c.Modifiable = !c.Secondaire;
      break;
    case ColonneClasse:
      // Open only for a student delegate in a base that does not manage its students.
      c.Secondaire = !(g == GenreEleve && !gestionEleves);
      c.Modifiable = !c.Secondaire;
      break;
    default:
      break;
  }
  // Read-only use overrides what the column decided: the cell falls back to the default rule
  // whatever the row.
  if (consultation) c = TRegleCellule{};
  return c;
}

std::vector<std::uint8_t> GenresProposes(bool creation, bool gestionEleves) {
  // While the base manages its students, a delegate is made from the student
  // or parent chosen, never from a row already there.
  if (gestionEleves && !creation) return {GenrePresident, GenreAutre};
  return {GenrePresident, GenreEleve, GenreParent, GenreAutre};
}

// Returns the new record's number, or 0 once the user has been told of the refusal. The kind is
// compared without a mask, and a teacher matches no case, so it can't be created here. The name is
// cut to 30 before the emptiness test and the creation.
std::uint32_t CreerParticipant(const TRessourceConvoquee& r) {
  bool cree = false;
  std::uint32_t numero = 0;
  const std::string nom = Couper(r.Nom, 30);
  switch (r.GenreConvoque) {
    case GenrePresident:
      cree = !nom.empty() && PC::CreerPresidentConseil(nom);
      if (cree) {
        // The number is taken from the current record immediately after creation, and the civility
        // is set while the table still stands on it.
        numero = PC::Unite().NumeroCourant();
        if (r.Civilite != 0) PC::ModifierCivilitePresidentConseilCourant(r.Civilite);
      }
      break;
    case GenreAutre:
      cree = !nom.empty() && AP::CreerAutreParticipantConseil(nom);
      if (cree) {
        numero = AP::Unite().NumeroCourant();
        if (r.Civilite != 0) AP::ModifierCiviliteAutreParticipantConseilCourant(r.Civilite);
        // The record is found again by its number before the function is written, because the
        // setter works on whichever record is current.
        if (!r.Fonction.empty() && AP::AllerALAutreParticipantConseil(numero))
          AP::ModifierFonctionAutreParticipantConseilCourant(Couper(r.Fonction, 16));
      }
      break;
    case GenreEleve:
      // A student delegate needs its class (chosen in the Classe cell).
      cree = !nom.empty() && r.Classe != 0 && EC::CreerEleveConseil(nom, r.Classe);
      if (cree) {
        numero = EC::Unite().NumeroCourant();
        // The delegate exists from the name and class alone; the tie to a student is added only
        // when the row carries one.
        if (r.Eleve != 0) EC::ModifierEleveEleveConseilCourant(r.Eleve);
      }
      break;
    case GenreParent:
      cree = !nom.empty() && PE::CreerParentDEleveConseil(nom);
      if (cree) {
        numero = PE::Unite().NumeroCourant();
        if (r.Civilite != 0) PE::ModifierCiviliteParentCourant(r.Civilite);
      }
      break;
    default:
      break;
  }
  if (!cree) {
    Informer(Traduire("WinAffParticipantConseilDejaDansLaListe"));
    return 0;
  }
  return numero;
}

// Each setter acts on its table's current record, so the move to the participant has to succeed
// first. A teacher matches no branch. An empty name, a record not found and a name refused by the
// table all end with the message and false.
bool ModifierNom(const TParticipant& p, const std::string& nom) {
  const std::string n = Couper(nom, 30);
  bool fait = false;
  if (!n.empty()) {
    if (p.first == GenrePresident && PC::AllerAuPresidentConseil(p.second))
      fait = PC::ModifierNomPresidentConseilCourant(n);
    else if (p.first == GenreAutre && AP::AllerALAutreParticipantConseil(p.second))
      fait = AP::ModifierNomAutreParticipantConseilCourant(n);
    else if (p.first == GenreEleve && EC::AllerALEleveConseil(p.second))
      fait = EC::ModifierNomEleveConseilCourant(n);
    else if (p.first == GenreParent && PE::AllerAuParentDEleveConseil(p.second))
      fait = PE::ModifierNomParentCourant(n);
  }
  if (!fait) Informer(Traduire("WinAffParticipantConseilDejaDansLaListe"));
  return fait;
}

bool ModifierClasse(const TParticipant& p, std::uint32_t classe) {
  if (p.first != GenreEleve || !EC::AllerALEleveConseil(p.second)) return false;
  // Read while the table stands on the delegate, as the later steps need the class it had before
  // the change.
  const std::uint32_t actuelle = EC::Unite().Tampon()->Classe;
  // Checked before the classes are compared, so a convoked delegate gets the message even if the
  // class chosen is the one it already has.
  if (EC::UtilisationsEleveConseilCourant(1u << EC::BitConvocations) != 0) {
    const TClasse* c = WinClasse::Unite().Handle() ? WinClasse::Unite().Vue().Si(actuelle) : nullptr;
    std::string texte = Traduire("WinAffParticipantConseilDelegueUtilise");
    texte += ' ';
    if (c) texte += c->Nom.str();
    texte += " !";
    Informer(texte);
    return false;
  }
  // Choosing the same class again succeeds without writing.
  if (classe == actuelle) return true;
  if (!EC::ModifierClasseEleveConseilCourant(classe)) {
    Informer(Traduire("WinAffParticipantConseilDejaDansLaListe"));
    return false;
  }
  return true;
}

bool LireLigneParticipant(const TParticipant& p, TRessourceConvoquee& r) {
  return LireParticipant(p.first, p.second, r);
}

std::vector<std::uint32_t> CivilitesParLibelle() {
  return WinCivilite::Unite().NumerosDansLOrdre(WinCivilite::IndexLibelle);
}

// Covers the three kinds that have a civility of their own; teachers and students give false. For
// GenreAutre the civility's existence is tested beforehand, since true is returned there without
// consulting the setter.
bool ModifierCivilite(const TParticipant& p, std::uint32_t civilite) {
  if (p.first == GenrePresident && PC::AllerAuPresidentConseil(p.second))
    return PC::ModifierCivilitePresidentConseilCourant(civilite);
  if (p.first == GenreParent && PE::AllerAuParentDEleveConseil(p.second))
    return PE::ModifierCiviliteParentCourant(civilite);
  if (p.first == GenreAutre && AP::AllerALAutreParticipantConseil(p.second) &&
      WinCivilite::ExisteCivilite(civilite)) {
    AP::ModifierCiviliteAutreParticipantConseilCourant(civilite);
    return true;
  }
  return false;
}

// The text is cut to 16, as in CreerParticipant, so both ways of setting a function keep the same
// limit.
bool ModifierFonction(const TParticipant& p, const std::string& fonction) {
  return p.first == GenreAutre && AP::AllerALAutreParticipantConseil(p.second) &&
         AP::ModifierFonctionAutreParticipantConseilCourant(Couper(fonction, 16));
}

// The participant is read from its table and not from the list, whose rows may be out of date. A
// refusal due to use shows a message naming the participant; the other refusals are silent.
bool GenreModifiable(const TParticipant& p) {
  TRessourceConvoquee r;
  if (p.first == GenreProfesseur || !LireParticipant(p.first, p.second, r)) return false;
  if (!ParticipantUtilise(r)) return true;
  Informer(r.Nom + " " + Traduire("WinAffParticipantConseilParticipantUtilise"));
  return false;
}

// A change of kind is a move between tables: create the new record, copy the unavailabilities,
// then delete the old one. In this order a refused creation leaves the participant as it was. A
// number of 0 in the result means that nothing changed, which includes asking for the kind it
// already has.
TParticipant ChangerGenre(const TParticipant& p, std::uint8_t genre, std::uint32_t classe) {
  TRessourceConvoquee r;
  if (genre == p.first || !LireParticipant(p.first, p.second, r)) return {genre, 0};
  if (!GenreModifiable(p)) return {genre, 0};
  TRessourceConvoquee nouveau = r;
  nouveau.GenreConvoque = genre;
  // Name and civility carry over. The function and the student tie belong to the former kind and
  // are dropped, while the class comes from the caller; it must not be 0 for a student delegate,
  // or CreerParticipant refuses.
  nouveau.Fonction.clear();
  nouveau.Classe = classe;
  nouveau.Eleve = 0;
  // The old record keeps its name until the new one is made: a name is
  // unique in each table, not between them.
  const std::uint32_t numero = CreerParticipant(nouveau);
  if (numero == 0) return {genre, 0};
  // The unavailabilities painted for the participant, in every session,
  // follow it into its new kind before the old record takes them away.
  if (IP::Unite().Handle()) {
    // GenreModifiable looks at convocations and presidencies, not at unavailabilities, so a
    // participant that passed it may still have ranges to move. They are copied whole first,
    // because adding records during the traversal would change the table being read.
    std::vector<TIndisponibiliteParticipantConseil> plages;
    IP::ParcourirIndisponibilitesDuParticipant(p.first, p.second, [&] {
      plages.push_back(*IP::Unite().Tampon());
      return false;
    });
    for (const auto& i : plages)
      IP::AjouterIndisponibiliteParticipant(i.SessionConseil, genre, numero, i.PlaceDebut,
                                            i.PlaceFin);
  }
  SupprimerUnParticipant(p);
  return {genre, numero};
}

// Asks nothing and leaves teachers alone, unlike SupprimerParticipants, which takes them out of
// the current session.
void SupprimerParticipant(const TParticipant& p) {
  if (p.first != GenreProfesseur) SupprimerUnParticipant(p);
}

// Sorts the selection into all (tous) and unused (libres), asks the question that fits, then
// deletes the group agreed to. With five selected and two of them free, f = 2 and u = 3: the first
// question warns about the three in use and a Yes deletes all five; after a No, a second question
// offers only the two. True means that something was handed over for deletion.
bool SupprimerParticipants(const std::vector<TParticipant>& selection) {
  if (selection.empty()) return false;
  std::vector<TParticipant> tous, libres;
  TRessourceConvoquee r;
  for (const TParticipant& p : selection) {
    // LireParticipant knows no teachers and would drop them from the selection.
    if (p.first == GenreProfesseur) {
      r = LigneProfesseur(p.second);
    } else if (!LireParticipant(p.first, p.second, r)) {
      // Records no longer found are left out, so the numbers in the questions match what can be
      // deleted.
      continue;
    }
    tous.push_back(p);
    if (!ParticipantUtilise(r)) libres.push_back(p);
  }
  const int t = static_cast<int>(tous.size()), f = static_cast<int>(libres.size()), u = t - f;
  if (t == 0) return false;
  std::vector<TParticipant> aSupprimer;
  if (f == t) {
    if (Demander(t == 1 ? Traduire("WinAffParticipantConseilConfirmeSuppressionParticipantLibre")
                        : Format(Traduire("WinAffParticipantConseilFormatSuppressionParticipantsLibres"),
                                 t)))
      aSupprimer = tous;
  } else if (f > 0) {
    if (Demander(
            u == 1
                ? Traduire("WinAffParticipantConseilConfirmeSuppressionParticipantOccupeEtLibres")
                : Format(Traduire("WinAffParticipantConseilSuppressionParticipantsOccupesEtLibres"),
                         u)))
      aSupprimer = tous;
    else if (Demander(
                 f == 1
                     ? Traduire(
                           "WinAffParticipantConseilConfirmeSuppressionParticipantLibreMaisPasOccupes")
                     : Format(
                           Traduire("WinAffParticipantConseilFormatSuppressionParticipantsLibresMaisPasOccupes"),
                           f)))
      aSupprimer = libres;
  } else {
    std::string question;
    // A single participant gets a wording that fits its fate: withdrawn from the councils for a
    // teacher, or for a delegate while the base manages its students; deleted in the other cases.
    if (u == 1) {
      const std::uint8_t g = tous.front().first;
      const bool retire =
          g == GenreProfesseur || ((g == GenreEleve || g == GenreParent) && GestionEleves());
      question = Traduire(retire ? "WinAffParticipantConseilConfirmeEnleveParticipantOccupe"
                                 : "WinAffParticipantConseilConfirmeSuppressionParticipantOccupe");
    } else {
      question = Format(Traduire("WinAffParticipantConseilFormatSuppressionParticipantsOccupes"), u);
    }
    if (Demander(question)) aSupprimer = tous;
  }
  // An empty list here means that the questions were answered with No.
  if (aSupprimer.empty()) return false;
  for (const TParticipant& p : aSupprimer) SupprimerUnParticipant(p);
  WinFichier::SignalerBaseModifiee();
  return true;
}

// One confirmation covers all student and parent delegates, used or not. Presidents, teachers and
// the other participants are kept.
bool NettoyerRessourcesConvoquees() {
  if (!Demander(Traduire("WinAffParticipantConseilNettoyerRessourcesConvoquees"))) return false;
  for (const std::uint8_t genre : {GenreEleve, GenreParent}) {
    TUniteTable* unite = WinParticipantConseil::UniteParticipantConseil(genre);
    if (!unite || !unite->Handle()) continue;
    // The numbers are copied out in full first, because each deletion below alters the table that
    // the traversal walks through.
    std::vector<std::uint32_t> numeros;
    {
      TGardePosition garde(*unite);
      unite->Parcourir(0, [&] {
        numeros.push_back(unite->NumeroCourant());
        return false;
      });
    }
    for (const std::uint32_t n : numeros) SupprimerUnParticipant({genre, n});
  }
  WinFichier::SignalerBaseModifiee();
  return true;
}

// Registers the texts that Traduire looks up by key in this unit, and starts from an empty list
// sorted by name.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Etat() = TEtat{};
}

void Finaliser() { Etat() = TEtat{}; }

}  // namespace zem::WinAffParticipantConseil

namespace zem {

namespace {

// The first letter of a label, in capitals.
std::string Initiale(const std::string& nom) {
  if (nom.empty()) return {};
  std::string l(1, nom.front());
  // Raises only a to z, so "dupont" and "Dupont" fall under the same D; another first byte is kept
  // as it is.
  if (l[0] >= 'a' && l[0] <= 'z') l[0] = static_cast<char>(l[0] - 'a' + 'A');
  return l;
}

}  // namespace

// Rebuilds the rows from the table, with the filter applied, then sorts them. In letter mode the
// persons start hidden, so a rebuild folds again any letter that was open.
void TSelectionResponsables::Remplir() {
  lignes_.clear();
  namespace RE = WinResponsablesEleve;
  if (!WinResponsable::Unite().Handle()) return;
  std::vector<std::uint32_t> parents;
  {
    TGardePosition garde(WinResponsable::Unite());
    WinResponsable::Unite().Parcourir(0, [&] {
      parents.push_back(WinResponsable::Unite().NumeroCourant());
      return false;
    });
  }
  std::sort(parents.begin(), parents.end());
  for (const std::uint32_t p : parents) {
    // An empty filter lets everyone through. Otherwise one child in one of the filter's classes is
    // enough, and if the table of children is not open nobody passes.
    if (!Filtre.empty()) {
      bool passe = false;
      if (RE::Unite().Handle()) {
        TGardePosition garde(RE::Unite());
        RE::ParcourirEnfantsDuResponsable(p, [&] {
          const std::uint32_t classe =
              WinRelationRessourceEleve::ClasseDeLEleve(RE::Unite().Tampon()->Eleve);
          passe = std::find(Filtre.begin(), Filtre.end(), classe) != Filtre.end();
          // Answering true ends the traversal at the first child that matches, which also keeps a
          // later child from putting passe back to false.
          return passe;
        });
      }
      if (!passe) continue;
    }
    const TResponsable* r = WinResponsable::Unite().Vue().Si(p);
    if (!r) continue;
    TLigne l;
    l.Visible = !AvecLettres;
    l.Responsable = p;
    l.Libelle = r->Nom.str() + " " + r->Prenoms.str();
    if (l.Libelle.size() > 255) l.Libelle.resize(255);
    // A letter row is marked by Responsable 0 and is visible from the start. It is added with the
    // first person who needs it, so a letter without persons does not appear.
    if (AvecLettres) {
      const std::string lettre = Initiale(r->Nom.str());
      if (std::none_of(lignes_.begin(), lignes_.end(), [&](const TLigne& x) {
            return x.Responsable == 0 && x.Libelle == lettre;
          }))
        lignes_.push_back({true, 0, lettre});
    }
    lignes_.push_back(std::move(l));
  }
  Trier();
}

// Visible rows come first, so they occupy ranks 0 to NombreLignesVisibles() - 1 and the hidden
// ones wait behind them. Among the visible, the label "D" sorts ahead of "Dupont Anne", which
// places each letter directly above its open names.
void TSelectionResponsables::Trier() {
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) {
    if (a.Visible != b.Visible) return a.Visible;
    const int c = ComparerTexteLocale(a.Libelle, b.Libelle, true);
    if (c != 0) return c < 0;
    return a.Responsable < b.Responsable;
  });
}

void TSelectionResponsables::FiltrerSurTout() {
  Filtre.clear();
  Remplir();
}

void TSelectionResponsables::FiltrerSurClasse(std::uint32_t classe) {
  Filtre = {classe};
  Remplir();
}

int TSelectionResponsables::NombreLignesVisibles() const {
  return static_cast<int>(std::count_if(lignes_.begin(), lignes_.end(),
                                        [](const TLigne& l) { return l.Visible; }));
}

// Counts the hidden persons as well, and leaves out the letter rows.
int TSelectionResponsables::NombreResponsables() const {
  return static_cast<int>(std::count_if(lignes_.begin(), lignes_.end(),
                                        [](const TLigne& l) { return l.Responsable != 0; }));
}

bool TSelectionResponsables::LettreDeployee(int rang) const {
  // A negative rank becomes a very large unsigned value and fails the bounds test below.
  const auto i = static_cast<std::size_t>(rang);
  // Relies on the order set by Trier: an open letter is followed by a visible person, a folded one
  // by another letter, by a hidden row or by the end of the list.
  return i < lignes_.size() && lignes_[i].Responsable == 0 && i + 1 < lignes_.size() &&
         lignes_[i + 1].Responsable != 0 && lignes_[i + 1].Visible;
}

void TSelectionResponsables::DeployerLettre(int rang, bool montre) {
  if (!AvecLettres || rang < 0 || rang >= static_cast<int>(lignes_.size()) || !EstLettre(rang))
    return;
  // Copied before the sort, which moves the rows. After this call the letter keeps its place among
  // the visible rows only if no letter above it changed, so ranks should be looked up again.
  const std::string lettre = lignes_[static_cast<std::size_t>(rang)].Libelle;
  for (TLigne& l : lignes_)
    if (l.Responsable != 0 && Initiale(l.Libelle) == lettre) l.Visible = montre;
  Trier();
}

void TSelectionResponsables::DeployerTout(bool montre) {
  if (!AvecLettres) return;
  // Letter rows are skipped and stay visible, as they are what allows a group to be opened again.
  for (TLigne& l : lignes_)
    if (l.Responsable != 0) l.Visible = montre;
  Trier();
}

}  // namespace zem
