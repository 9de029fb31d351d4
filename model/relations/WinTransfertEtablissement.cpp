/*
 * Merges establishments of a base: the records of those that go are moved to the one that stays,
 * then those establishments are deleted. ChoisirEtablissements or TransfererDepuisParametres
 * settles which one stays, and TransfererEtablissement asks for confirmation and runs the steps in
 * a fixed order under a snapshot of the base, restored if a step answers false or throws. Most
 * steps go through Deplacer, which lists the records concerned before changing them. Repointer
 * moves the links of a record about to be deleted to its counterpart in the staying establishment.
 */
#include "model/relations/WinTransfertEtablissement.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinTransfertEtablissement {

namespace {

const Traduction::TTexte TextesTransfert[] = {
    {"WinTransfertEtablissementTitre", "Fusionner les 2 établissements"},
    {"WinTransfertEtablissementTransfertEtab1VersEtab2", "Transférer les données de %s dans %s"},
    {"WinTransfertEtablissementTransfertMessage",
     "La base compte deux établissements.%s%sChoisissez l'établissement dont les données sont "
     "transférées dans l'autre."},
    {"WinTransfertEtablissementConserverMessage",
     "Cette opération ne peut porter que sur un seul établissement."},
    {"WinTransfertEtablissementConserverMessage2",
     "Choisissez l'établissement à conserver : les données de l'autre y seront transférées."},
    {"WinTransfertEtablissementConfirmer",
     "Toutes les données de l'établissement %s vont être transférées dans l'établissement %s, "
     "qui restera le seul de la base. Voulez-vous continuer ?"},
};

namespace E = WinEtablissement;

using TListe = std::vector<std::uint32_t>;

bool Partant(const TListe& partants, std::uint32_t etablissement) {
  return std::find(partants.begin(), partants.end(), etablissement) != partants.end();
}

// The text takes the form "kind name - number". The guard puts the current establishment back
// afterwards, and an unknown number gives an empty text.
std::string Description(std::uint32_t numero) {
  TGardePosition position(E::Unite());
  if (!E::Unite().AllerA(numero)) return {};
  return Format("%s %s - %s", E::LibelleGenreDeLEtablissement(numero),
                E::Unite().Tampon()->Nom.str(), E::Unite().Tampon()->NumeroRNE.str());
}

// The establishment of a rank (0 the main one, 1 the second); 0 when none.
std::uint32_t EtablissementDeRang(std::int32_t rang) {
  std::uint32_t trouve = 0;
  // Answering true ends the walk at the first establishment of that rank.
  E::Unite().Parcourir(0, [&] {
    if (E::Unite().Tampon()->RangEtablissement != rang) return false;
    trouve = E::Unite().NumeroCourant();
    return true;
  });
  return trouve;
}

template <class V>
bool Modifier(TUniteTable& t, std::uint32_t numero, std::uint8_t champ, const V& valeur) {
  // The setter acts on the current record, hence the move to it first and the guard that restores
  // the caller's position. The value is passed as an address with a type deduced from V, so the
  // type of the caller's variable decides how its bytes are read.
  TGardePosition position(t);
  return t.AllerA(numero) && t.ModifierValeur(champ, &valeur, UniteTable::TypeDe<V>());
}

// The records of a table (in record-number order) that belong to an
// establishment that goes, each moved to the one that stays through the
// table's own setter; those whose move is refused are handed to `refuse`,
// which answers whether to delete them. The deletions come after the walk.
bool Deplacer(TUniteTable& t, std::uint8_t champ, std::uint32_t reste, const TListe& partants,
              const std::function<bool(std::uint32_t numero)>& refuse,
              const std::function<void(std::uint32_t numero)>& avant = {}) {
  // A table without a store has nothing to move, which counts as success and lets the next steps
  // run.
  if (!t.Handle()) return true;
  TListe aSupprimer;
  {
    // This block ends before the deletions, so the position is restored while the records to
    // delete still exist.
    TGardePosition position(t);
    // The numbers are listed first because the setter changes the very field that selects the
    // records.
    std::vector<std::uint32_t> numeros;
    t.Parcourir(0, [&] {
      const auto e = static_cast<std::uint32_t>(t.ValeurDuModificateur(t.NumeroCourant(), champ));
      if (Partant(partants, e)) numeros.push_back(t.NumeroCourant());
      return false;
    });
    for (std::uint32_t n : numeros) {
      if (avant) avant(n);
      // The order of the tests matters: refuse is called after a failed move only, and may
      // redirect links before it answers. Without a refuse function the record is kept where it
      // is.
      if (!Modifier(t, n, champ, reste) && refuse && refuse(n)) aSupprimer.push_back(n);
    }
  }
  for (std::uint32_t n : aSupprimer) t.Supprimer(n, true);
  return true;
}

// The records of the tables given (each with the setter of its field naming
// a record of another table) that name `ancien`, given `nouveau` through that
// setter; a record it would make a duplicate of another keeps `ancien`, and
// goes with it.
void Repointer(std::initializer_list<std::pair<TUniteTable*, std::uint8_t>> champs,
               std::uint32_t ancien, std::uint32_t nouveau) {
  for (const auto& paire : champs) {
    TUniteTable* const t = paire.first;
    const std::uint8_t champ = paire.second;
    // A table without a store holds no links to redirect.
    if (!t->Handle()) continue;
    // Listed first, then changed, as the setter rewrites the field being compared. With ancien 12
    // and nouveau 5, each record naming 12 is asked to name 5.
    std::vector<std::uint32_t> numeros;
    {
      TGardePosition position(*t);
      t->Parcourir(0, [&, c = champ] {
        if (t->ValeurDuModificateur(t->NumeroCourant(), c) == static_cast<std::int64_t>(ancien))
          numeros.push_back(t->NumeroCourant());
        return false;
      });
    }
    for (const std::uint32_t n : numeros) Modifier(*t, n, champ, nouveau);
  }
}

}  // namespace

// Needs an establishment of rank 0 and one of rank 1. On a false answer reste and partants are
// left as the caller gave them.
bool ChoisirEtablissements(int mode, std::uint32_t& reste, TListe& partants) {
  const std::uint32_t principal = EtablissementDeRang(0), second = EtablissementDeRang(1);
  if (principal == 0 || second == 0) return false;
  const std::string d1 = Description(principal), d2 = Description(second);
  std::string message, choix1, choix2;
  // In mode 1 each choice names a direction of transfer; in the other modes it names the
  // establishment to keep.
  if (mode == 1) {
    choix1 = Traduction::TraduireFormat("WinTransfertEtablissementTransfertEtab1VersEtab2", d1, d2);
    choix2 = Traduction::TraduireFormat("WinTransfertEtablissementTransfertEtab1VersEtab2", d2, d1);
    message =
        Traduction::TraduireFormat("WinTransfertEtablissementTransfertMessage", "\r\n", "\r\n");
  } else {
    choix1 = d1;
    choix2 = d2;
    message = Traduction::Traduire("WinTransfertEtablissementConserverMessage") + "\r\n\r\n" +
              Traduction::Traduire("WinTransfertEtablissementConserverMessage2");
  }
  // Without a dialog installed in Services the answer is 0, which is treated like a cancelled
  // choice.
  const int choix =
      Services.ChoisirEntreDeux
          ? Services.ChoisirEntreDeux(Traduction::Traduire("WinTransfertEtablissementTitre"),
                                      message, choix1, choix2)
          : 0;
  if (choix != 1 && choix != 2) return false;
  // The main one goes when mode 1 meets choice 1, or another mode meets choice 2. In mode 1,
  // choice 2 sends the second into the main one; in another mode, choice 1 keeps the main one and
  // has the same effect.
  const bool principalPart = (mode == 1) == (choix == 1);
  reste = principalPart ? second : principal;
  partants = {principalPart ? principal : second};
  return true;
}

bool TransfererDepuisParametres(std::uint32_t etablissementAffiche) {
  const std::uint32_t principal = EtablissementDeRang(0), second = EtablissementDeRang(1);
  if (principal == 0 || second == 0) return false;
  // The establishment on display is the one that goes. A number that is not the main one's counts
  // as the second.
  if (etablissementAffiche == principal) return TransfererEtablissement(second, {principal});
  return TransfererEtablissement(principal, {second});
}

// False covers a bad argument, a refused confirmation and a failed step alike; in each of these
// cases the data are as before the call. The message names just the first of the establishments
// that go.
bool TransfererEtablissement(std::uint32_t reste, const TListe& partants) {
  if (partants.empty() || !E::Unite().Existe(reste)) return false;
  const std::string texte =
      Traduction::TraduireFormat("WinTransfertEtablissementConfirmer",
                                 E::Unite().Libelle(partants.front()), E::Unite().Libelle(reste));
  if (VclDialogue::AfficherMessage(true, texte, "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  TNetBase* base = NetBase::Courante();
  if (!base) return false;
  using TEtape = bool (*)(std::uint32_t, const TListe&);
  // The order matters. Subjects and teachers redirect the links of services, so services are
  // removed after them. Establishments come last, because the earlier steps recognise their
  // records by the number of an establishment that goes.
  const TEtape etapes[] = {&TransfererDivisionsGEP,   &TransfererGroupesGEP, &TransfererMatieresGEP,
                           &TransfererProfesseursGEP, &SupprimerServicesGEP, &TransfererClasses,
                           &SupprimerEtablissements};
  // Taken after the confirmation and before the first change, so that restoring it undoes the
  // steps already run.
  base->PrendreInstantane();
  bool ok = true;
  try {
    // The first step to answer false ends the loop and leaves ok false, which leads to the
    // restoration below.
    for (TEtape etape : etapes)
      if (!(ok = etape(reste, partants))) break;
  } catch (...) {
    // The base is put back before the exception goes on to the caller.
    base->RestaurerInstantane(false);
    throw;
  }
  if (ok)
    base->AbandonnerInstantane();
  else
    base->RestaurerInstantane(false);
  return ok;
}

// A division whose move is refused is deleted, with no search for a counterpart.
bool TransfererDivisionsGEP(std::uint32_t reste, const TListe& partants) {
  return Deplacer(WinDivisionGEP::Unite(), WinDivisionGEP::ChampEtablissement, reste, partants,
                  [](std::uint32_t) { return true; });
}

// Groups follow the rule of the divisions: moved, or deleted when the move is refused.
bool TransfererGroupesGEP(std::uint32_t reste, const TListe& partants) {
  return Deplacer(WinGroupeGEP::Unite(), WinGroupeGEP::ChampEtablissement, reste, partants,
                  [](std::uint32_t) { return true; });
}

bool TransfererMatieresGEP(std::uint32_t reste, const TListe& partants) {
  namespace M = WinMatiereGEP;
  // Bases built from GEP data of that kind renumber the codes of the subjects
  // that come, from 1001 in the order of the visit.
  const std::uint8_t option = WinPreference::InfosBaseCourante().BaseIssueDeGEP;
  // Both conditions are needed: the main establishment has the GEP origin and the option lies from
  // 4 to 7. They are settled once, before any subject moves.
  const bool renumeroter =
      E::OrigineConstructionEtablissementPrincipal() == E::OrigineGEP && option >= 4 && option <= 7;
  // Incremented before use, so three subjects that come receive 1001, 1002 and 1003.
  int compteur = 1000;
  // The first function handles a refused move and the second runs before each move. A renumbered
  // subject is therefore compared under its new code.
  return Deplacer(
      M::Unite(), M::ChampEtablissement, reste, partants,
      [reste](std::uint32_t n) {
        // The staying establishment's subject of the same code takes its
        // links; this one goes.
        std::uint32_t meme = 0;
        {
          // The search makes another subject current, so the guard brings the walk's position back
          // before the links are redirected.
          TGardePosition position(M::Unite());
          if (M::AllerALaMatiereGEPDeCode(reste, M::Unite().Valeur(n, &TMatiereGEP::Code)))
            meme = M::Unite().NumeroCourant();
        }
        // With no subject of the same code there is nothing to receive the links, and none are
        // redirected.
        if (meme != 0)
          Repointer({{&WinRelationMatiereEleveGEP::Unite(), WinRelationMatiereEleveGEP::ChampMatiereGEP},
                     {&WinRelationMatiereMEFGEP::Unite(), WinRelationMatiereMEFGEP::ChampMatiereGEP},
                     {&WinServiceGEP::Unite(), WinServiceGEP::ChampMatiereGEP}},
                    n, meme);
        // The subject is deleted whether or not a counterpart was found.
        return true;
      },
      [&](std::uint32_t n) {
        if (!renumeroter) return;
        ShortString<6> code;
        code = std::to_string(++compteur);
        Modifier(M::Unite(), n, M::ChampCode, code);
      });
}

bool TransfererProfesseursGEP(std::uint32_t reste, const TListe& partants) {
  namespace P = WinProfesseurGEP;
  // Works like the subjects, with the individual number in place of the code and no renumbering.
  return Deplacer(P::Unite(), P::ChampEtablissement, reste, partants, [reste](std::uint32_t n) {
    // The staying establishment's GEP teacher of the same individual number
    // takes its divisions and services; this one goes.
    std::uint32_t meme = 0;
    {
      TGardePosition position(P::Unite());
      if (P::AllerAuProfesseurGEPDeNumeroIndividu(
              reste, P::Unite().Valeur(n, &TProfesseurGEP::NumeroIndividu)))
        meme = P::Unite().NumeroCourant();
    }
    // The links must be redirected now, because Deplacer deletes the refused teachers once its
    // loop is over.
    if (meme != 0)
      Repointer({{&WinDivisionGEP::Unite(), WinDivisionGEP::ChampProfPrincipal},
                 {&WinServiceGEP::Unite(), WinServiceGEP::ChampProfesseurGEP}},
                n, meme);
    return true;
  });
}

// Services are deleted, not moved, so the staying establishment is not used. The numbers are
// listed during the walk and the deletions follow it, so no record disappears under the walk.
bool SupprimerServicesGEP(std::uint32_t, const TListe& partants) {
  TTableDe<TServiceGEP>& t = WinServiceGEP::Unite();
  if (!t.Handle()) return true;
  std::vector<std::uint32_t> numeros;
  {
    TGardePosition position(t);
    t.Parcourir(0, [&] {
      if (Partant(partants, t.Tampon()->Etablissement)) numeros.push_back(t.NumeroCourant());
      return false;
    });
  }
  for (const std::uint32_t n : numeros) t.Supprimer(n, true);
  return true;
}

// No refuse function is given: unlike the GEP records, a class whose move is refused is not put on
// the list of deletions.
bool TransfererClasses(std::uint32_t reste, const TListe& partants) {
  return Deplacer(WinClasse::Unite(), WinClasse::ChampEtablissement, reste, partants, {});
}

bool SupprimerEtablissements(std::uint32_t reste, const TListe& partants) {
  auto& t = E::Unite();
  bool premier = true;
  for (std::uint32_t e : partants) {
    if (!t.Existe(e)) continue;
    // The rank is examined for the first existing establishment of the list alone; those after it
    // are simply deleted.
    if (premier && t.ValeurDuModificateur(e, E::ChampRang) == 0) {
      // The staying establishment becomes the main one, with the date of the
      // GEP files of the one that goes when it has none.
      std::int32_t rang = 1;
      // The one that goes takes rank 1 before the other takes rank 0, so two establishments never
      // hold the main rank at once.
      Modifier(t, e, E::ChampRang, rang);
      rang = 0;
      Modifier(t, reste, E::ChampRang, rang);
      // An empty text means the staying establishment has no date; one it already has is kept.
      if (E::DateFichiersGEPEtablissement(reste, "dd mmmm yyyy").empty()) {
        TGardePosition position(t);
        if (t.AllerA(e)) {
          // Copied out of the buffer because Modifier makes the staying establishment current
          // before writing.
          const TDateTime date = t.Tampon()->DateFichiersGEP;
          Modifier(t, reste, E::ChampDateFichiersGEP, date);
        }
      }
    }
    premier = false;
    t.Supprimer(e, true);
  }
  // The deletions may have removed the current establishment, so the main one is made current at
  // the end.
  E::AllerALEtablissementPrincipal();
  return true;
}

void Initialiser() {
  Crochets::Declarer("WinTransfertEtablissement::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServicesTransfert, ChoisirEntreDeux, "FicTransfertEtablissement"),
                         ZEM_CROCHET_TARDIF(TServicesTransfert, AfficherMatieres, "FicMenus"),
                     });
  Traduction::AjouterTextes(TextesTransfert);
}

// Emptying the hooks also removes the dialog, after which ChoisirEtablissements answers false.
void Finaliser() { Services = {}; }

}  // namespace zem::WinTransfertEtablissement
