/*
 * Describes the table DIVISIONGEP and holds the one table object built from that description, with
 * the lookups, walks and checks that the generic table does not offer. Description() ties the
 * record to its modifiers, references, file layouts, indexes and deletion cascade, and Unite()
 * runs it once, on its first call. The functions share that table's current record and buffer, so
 * an AllerA function moves the position while the by-name number and Ident lookups put a guard
 * around it. Initialiser must run before WinGroupe compares contracts, as it gives WinGroupe the
 * function that reads a division's contract.
 */
#include "model/resources/WinDivisionGEP.h"

#include <utility>

#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "framework/Format.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "store/NetBase.h"
#include "store/NetXi.h"
#include "store/Traces.h"

namespace zem::WinDivisionGEP {

namespace {

using D = TDivisionGEP;

std::uint32_t EtablissementPrincipal() { return UniteTable::NumeroParDefautDe("ETABLISSEMENT"); }

// Before the records of a layout without contract are read, the default
// contract they are given exists.
bool CreerContratParDefaut(TNetXi&, bool) {
  WinContrat::CreerContratsParDefaut();
  return true;
}

// The order of the calls carries meaning: Champ, Zeros and ApresDecodage act on the layout opened
// last, and Segment on the index opened last. Moving a line past the next Disposition or Index
// gives its field to another layout or key.
TDescriptionTable Description() {
  TDescripteur<D> t("DIVISIONGEP", CodeTable, "DivisionGEP", "DivisionGEP", "la divisionGEP");
  t.TableGEP();
  t.Modificateur(ChampNom, &D::Nom)
      .Modificateur(ChampEffectif, &D::Effectif)
      .Modificateur(ChampProfPrincipal, &D::ProfPrincipal)
      .Modificateur(ChampTraite, &D::Traite)
      .Modificateur(ChampANFF, &D::ANFF)
      .Modificateur(ChampEtablissement, &D::Etablissement)
      .Modificateur(ChampContrat, &D::Contrat);
  // A deleted GEP teacher leaves the division no head teacher; one without a
  // copy in a merge is none, except in the conversion of a base, which
  // leaves the division out.
  t.Reference(&D::ProfPrincipal, "NumeroProfPrincipal", "PROFESSEURGEP",
              {.PeutEtreVide = true,
               .Champ = ChampProfPrincipal,
               .Suppression = TSuppression::Vider,
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 // The choice is a function because it depends on the merge under way, which is
                 // not known when the table is described.
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  // The establishment and the contract have checks of their own (below). A
  // deleted establishment gives the main one. The contract of a merged
  // division is the copy of its own, else the default contract; a file may
  // hold none (0).
  t.Reference(&D::Etablissement, "NumeroEtablissement", "ETABLISSEMENT",
              {.NonVerifiee = true,
               .Champ = ChampEtablissement,
               .Suppression = TSuppression::RetablirParDefaut});
  t.Reference(&D::Contrat, "NumeroContrat", "CONTRAT",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .SansCopie = TCopieAbsente::ParDefaut,
               .Champ = ChampContrat});
  // The first 44 bytes are the same in the 52-, 48- and 44-byte layouts, so they are written once
  // and added to whichever layout is open. The zeros fill the gaps: Nom takes 17 bytes from 4 and
  // ends at 21, three zeros lead to Effectif at 24; ANFF takes 5 bytes from 37 and ends at 42, two
  // zeros lead to 44.
  const auto communs = [&t] {
    t.Champ(&D::Ident, 0)
        .Champ(&D::Nom, 4)
        .Zeros(21, 3)
        .Champ(&D::Effectif, 24)
        .Champ(&D::Partie, 28)
        .Zeros(29, 3)
        .Champ(&D::ProfPrincipal, 32)
        .Champ(&D::Traite, 36)
        .Champ(&D::ANFF, 37)
        .Zeros(42, 2);
  };
  t.Disposition(TailleFichier);
  communs();
  // The two numbers of 4 bytes complete the record: 44 + 4 = 48, 48 + 4 = 52, which is
  // TailleFichier.
  t.Champ(&D::Etablissement, 44).Champ(&D::Contrat, 48);
  t.Disposition(44, AvantVersion(11));
  communs();
  // The 44 common bytes are the whole record here, so both numbers are filled in after decoding.
  t.ApresDecodage([](const std::uint8_t*, D& d) {
    d.Etablissement = EtablissementPrincipal();
    d.Contrat = WinContrat::NumeroContratParDefaut();
    return true;
  });
  // The hook belongs to the layout open at this point. The 48-byte layout below sets it again for
  // itself; the 52-byte one reads its contract from the file and needs none.
  t.DispositionCourante().AvantLecture = &CreerContratParDefaut;
  t.Disposition(48, AvantVersion(11, 0, 1, 0));
  communs();
  // This layout holds the establishment, so only the contract is filled in after decoding.
  t.Champ(&D::Etablissement, 44).ApresDecodage([](const std::uint8_t*, D& d) {
    d.Contrat = WinContrat::NumeroContratParDefaut();
    return true;
  });
  t.DispositionCourante().AvantLecture = &CreerContratParDefaut;
  // Without an Ident the fields sit 4 bytes earlier than in the current layout: Nom at 0 for 4,
  // Effectif at 20 for 24, ANFF at 33 for 37. The head teacher is stored as a place in the old
  // file, so it goes through a correspondence and is not copied as a number.
  t.DispositionAncienFormat(40, AvantVersion(10))
      .Champ(&D::Nom, 0)
      .Champ(&D::Effectif, 20)
      .Champ(&D::Partie, 24)
      .Correspondance(&D::ProfPrincipal, 28, TCopieAbsente::Vider)
      .Champ(&D::Traite, 32)
      .Champ(&D::ANFF, 33);
  // The part flag is in the key, so a division and a part of one establishment may bear the same
  // name, and a walk of an establishment meets its divisions before its parts.
  t.Index(IndexEtablissement, true)
      .Segment(&D::Etablissement, Comparai::ComparaisonCardinaux)
      .Segment(&D::Partie, Comparai::ComparaisonBooleens)
      .Segment(&D::Nom, Comparai::ComparaisonString);
  // Not unique, since two establishments may each have a division of the same name.
  t.Index(IndexNom, false)
      .Segment(&D::Partie, Comparai::ComparaisonBooleens)
      .Segment(&D::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNom, "Nom", &D::Nom)
      .DecrireTexte(DecrireEffectif, "Effectif", [](const D& d) { return IntToStr(d.Effectif); })
      .Decrire(DecrirePartie, "Partie", &D::Partie)
      .Decrire(DecrireProfPrincipal, "NumeroProfPrincipal", &D::ProfPrincipal)
      .Decrire(DecrireTraite, "Traite", &D::Traite)
      .Decrire(DecrireANFF, "ANFF", &D::ANFF)
      .DecrireTexte(
          DecrireEtablissement, "Etablissement",
          [](const D& d) { return UniteTable::LibelleDans("ETABLISSEMENT", d.Etablissement); })
      .DecrireTexte(DecrireContrat, "Contrat",
                    [](const D& d) { return WinContrat::LibelleContrat(d.Contrat); });
  t.D.ChampsLibelle = {DecrireNom};
  // A new record starts with the main establishment and the default contract, the same values the
  // checks fall back on.
  t.D.Initialiser = [](void* a) {
    D& d = *static_cast<D*>(a);
    d.Etablissement = EtablissementPrincipal();
    d.Contrat = WinContrat::NumeroContratParDefaut();
  };
  // The checks stop at the first that answers false: a part without its division is not tested for
  // its establishment or contract in the same call.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierPartieDivisionGEPCourante(corriger, signaler) &&
           VerifierEtablissementDivisionGEPCourante(corriger, signaler) &&
           VerifierContratDivisionGEPCourante(corriger, signaler);
  };
  // The deletion of a division, in its order: the students that name it,
  // its GEP students, the classes and parts of classes that come from it,
  // its formations, the parts of a division (each with its own cascade),
  // its group and part links, its services.
  t.Cascade([](std::uint32_t division) {
     // The students refer to a division by its name.
     WinEleve::RetirerDivisionGEPDesEleves(division);
   })
      .Cascade("ELEVEGEP.NumeroDivision")
      .Cascade("CLASSE.NumeroDivisionGEP")
      .Cascade("PARTIEDECLASSE.NumeroDivisionGEP")
      .Cascade("RELATIONDIVISIONMEFGEP.NumeroDivision")
      .Cascade([](std::uint32_t division) {
        // Only a division has parts to take with it, so the deletion of a part stops here. The
        // step stands before the two cascades on RELATIONGROUPEDIVISIONGEP because a part is tied
        // to its division by such a link.
        if (Unite().Valeur(division, &D::Partie)) return;
        WinRelationGroupeDivisionGEP::ParcourirPartiesDeDivisionGEP(division, [] {
          SupprimerDivisionGEPCourante(false);
          // False lets the walk go on to the next part.
          return false;
        });
      })
      .Cascade("RELATIONGROUPEDIVISIONGEP.NumeroGroupe")
      .Cascade("RELATIONGROUPEDIVISIONGEP.NumeroDivision")
      .Cascade("SERVICEGEP.NumeroGroupe");
  return std::move(t).Description();
}

}  // namespace

// The static inside the function is built at the first call, so code that runs early cannot meet a
// table not yet described. It lasts until the program ends; Finaliser only releases its stocks.
TTableDe<TDivisionGEP>& Unite() {
  static TTableDe<TDivisionGEP> unite(Description());
  return unite;
}

// Zero is stopped here because the reference itself is declared PeutEtreVide, for files that hold
// none. The refusal still goes through ModifierCourant, with a test that answers false and a
// change that does nothing.
bool ModifierContratDivisionGEPCourante(std::uint32_t contrat) {
  if (contrat == 0) {
    // Pushed and popped as every refused change.
    return Unite().ModifierCourant(
        ChampContrat, [](const void*) { return false; }, [](void*) {});
  }
  return Unite().Modifier(ChampContrat, contrat);
}

bool AllerALaDivisionGEP(std::uint32_t etablissement, bool partie, std::string_view nom) {
  return Unite().AllerALaCle(IndexEtablissement, [&](D& d) {
    d.Etablissement = etablissement;
    d.Partie = partie;
    d.Nom = nom;
  });
}

// The index search is not enough, as its comparison ignores case; the buffer is compared again
// with the exact name. The name is cut to 16 first, so a name of 20 characters is compared by its
// first 16, as it would be stored. The position is not kept.
bool AllerALaDivisionGEPDeNom(bool partie, std::string_view nom) {
  const ShortString<16> cle(nom);
  return Unite().AllerALaCle(IndexNom,
                             [&](D& d) {
                               d.Partie = partie;
                               d.Nom = cle;
                             }) &&
         Unite().Tampon()->Partie == partie && Unite().Tampon()->Nom.vue() == cle.vue();
}

std::uint32_t NumeroDivisionGEPDeNom(std::string_view nom, bool partie) {
  // The result is read before the guard's destructor puts the position back. The arguments come in
  // the other order than in AllerALaDivisionGEPDeNom.
  TGardePosition garde(Unite());
  return AllerALaDivisionGEPDeNom(partie, nom) ? Unite().NumeroCourant() : 0;
}

std::uint32_t IdentDivisionGEPDeNom(std::string_view nom, bool partie) {
  TGardePosition garde(Unite());
  return AllerALaDivisionGEPDeNom(partie, nom) ? Unite().Tampon()->Ident : 0;
}

bool PartieDivisionGEP(std::uint32_t numero) { return Unite().Valeur(numero, &D::Partie); }

std::int32_t EffectifDivisionGEP(std::uint32_t numero) {
  return Unite().Valeur(numero, &D::Effectif);
}

// The buffer is read only when there is a current record; with none the text is empty, not "0".
// The two texts below keep the same rule.
std::string TexteEffectifDivisionGEPCourante() {
  return Unite().NumeroCourant() == 0 ? std::string() : IntToStr(Unite().Tampon()->Effectif);
}

std::string TexteEtablissementDivisionGEPCourante() {
  return Unite().NumeroCourant() == 0
             ? std::string()
             : UniteTable::LibelleDans("ETABLISSEMENT", Unite().Tampon()->Etablissement);
}

std::string TexteContratDivisionGEPCourante() {
  return Unite().NumeroCourant() == 0 ? std::string()
                                      : WinContrat::LibelleContrat(Unite().Tampon()->Contrat);
}

// Two passes: the first stops at the lowest-numbered part, the second gives the records below it.
// With divisions 1 and 2, part 3 and division 4, the action gets 1 and 2 and not 4. Without a part
// the bound stays 0, which lets all records through.
bool ParcourirDivisionsGEP(const std::function<bool()>& action) {
  // The records in number order up to the first part.
  std::uint32_t premierePartie = 0;
  Unite().Parcourir(
      0,
      [&] {
        premierePartie = Unite().NumeroCourant();
        return true;
      },
      [] { return Unite().Tampon()->Partie; });
  return Unite().Parcourir(
      0, action, [=] { return premierePartie == 0 || Unite().NumeroCourant() < premierePartie; });
}

// A group linked to division 5 and to a part of division 5 adds 5 once. A part that belongs to no
// division gives 0 and is passed over. The list is not emptied first, so numbers it already held
// also make the answer true.
bool DivisionsDeElementGEP(std::uint32_t groupeGEP, TListeNumeros& liste) {
  WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDeGroupeGEP(groupeGEP, [&] {
    std::uint32_t d = Unite().NumeroCourant();
    if (Unite().Tampon()->Partie) d = WinRelationGroupeDivisionGEP::NumeroDivisionGEPDePartie(d);
    if (d != 0) Traces::InsererTrie(d, liste);
    return false;
  });
  return liste.Nombre > 0;
}

bool ParcourirDivisionsGEPDEtablissement(std::uint32_t etablissement,
                                         const std::function<bool()>& action) {
  return Unite().Parcourir(IndexEtablissement, action,
                           [=] { return Unite().Tampon()->Etablissement == etablissement; });
}

bool VerifierPartieDivisionGEPCourante(bool corriger, bool signaler) {
  // A part belongs to the division its membership link names; a part
  // without one has nothing to fall back on.
  return Unite().VerifierRegle(
      "Partie de DivisionGEP sans divisionGEP ", {0},
      [] {
        const std::uint32_t n = Unite().NumeroCourant();
        return !Unite().Tampon()->Partie ||
               WinRelationGroupeDivisionGEP::NumeroDivisionGEPDePartie(n) != 0;
      },
      {}, corriger, signaler);
}

bool VerifierEtablissementDivisionGEPCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroEtablissement incorrect pour la division GEP ", {0},
      [] { return UniteTable::ExisteDans("ETABLISSEMENT", Unite().Tampon()->Etablissement); },
      [] { Unite().Modifier(ChampEtablissement, EtablissementPrincipal()); }, corriger, signaler);
}

// The correction uses the routine that refuses 0, so a default contract number of 0 would not be
// written.
bool VerifierContratDivisionGEPCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroContrat incorrect pour la division GEP ", {0},
      [] { return WinContrat::ExisteContrat(Unite().Tampon()->Contrat); },
      [] { ModifierContratDivisionGEPCourante(WinContrat::NumeroContratParDefaut()); }, corriger,
      signaler);
}

void Initialiser() {
  Unite().Reinitialiser();
  // The groups compare their contract with their classes' divisions'.
  WinGroupe::Services.ContratDivisionGEP = [](std::uint32_t division) {
    // Read by number, so the groups can ask without moving the current division.
    return Unite().Valeur(division, &D::Contrat);
  };
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinDivisionGEP
