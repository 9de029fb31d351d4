/*
 * Describes the table ELEVE and holds its one table object, then searches, walks, counts and
 * writes out the students. Description() sets the references, the file layouts of several
 * versions, the indexes, the merge rule and the deletion cascade; the rest works through Unite()
 * and its current record. A student names its GEP division by text, so the link is resolved by a
 * lookup in WinDivisionGEP when a file is read, in checks, in merges and in walks.
 * ChercherEleveCorrespondant chains the searches from strict to loose and leaves the student it
 * finds current. Students of the old format need TraduireLieuPaysEleves once their places and
 * countries have been read.
 */
#include "model/resources/WinEleve.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>
#include <optional>
#include <set>
#include <utility>

#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinEleve {

namespace {

using E = TEleve;

const Traduction::TTexte TextesEleve[] = {
    {"WinAffEleveF", "F"},
    {"WinAffEleveM", "M"},
};

// The places of a place and of a country in the old format's records, kept
// as they stand until every table is read.
constexpr std::uint32_t LieuAncienFormat = 80, PaysAncienFormat = 84;

// Asks for the default record's number only. The old layouts use NumeroParDefautFaitDe, since
// their files may bring no regime at all.
std::uint32_t Defaut(std::string_view table) { return UniteTable::NumeroParDefautDe(table); }

std::string TexteBooleen(bool valeur) {
  return Traduction::Traduire(valeur ? "WinConst/Vrai" : "WinConst/Faux");
}

// A date of 0 means no date and gives an empty text.
std::string TexteDate(TDateTime date) {
  return date > 0 ? FormatDateTime("dd/mm/yyyy", date) : std::string();
}

// A GEP division name is kept only when a division (not a part) has it.
void GarderNomDivisionGEP(E& e) {
  // The false asks for a division, so a part of the same name does not save the name. An empty
  // name is left alone without a lookup.
  if (!e.NomDivisionGEP.empty() &&
      WinDivisionGEP::NumeroDivisionGEPDeNom(e.NomDivisionGEP.vue(), false) == 0)
    e.NomDivisionGEP = "";
}

// The fields every current layout before 12.0.7 holds from the surname to
// the repeating flag (the 200-, 232- and 296-byte ones).
template <class T>
void DebutAvant1207(T& t) {
  // The offsets follow from the sizes: Nom takes 26 bytes from 4 and ends at 30, Prenom 26 more to
  // 56, NumeroNational 17 to 73, and seven zeros lead to Date at 80. Sexe is one byte at 96, and
  // seven more zeros lead to MEF at 104.
  t.Champ(&E::Ident, 0)
      .Champ(&E::Nom, 4)
      .Champ(&E::Prenom, 30)
      .Champ(&E::NumeroNational, 56)
      .Zeros(73, 7)
      .Champ(&E::Date, 80)
      .Champ(&E::Lieu, 88)
      .Champ(&E::Pays, 92)
      .Champ(&E::Sexe, 96)
      .Zeros(97, 7)
      .Champ(&E::MEF, 104)
      .Champ(&E::Redoublant, 108);
}

// The 232- and 296-byte layouts up to the SMS flag.
template <class T>
void JusquaSMSAvant1207(T& t) {
  // Redoublant ends at 109 and three zeros lead to Regime at 112. From there NomDivisionGEP ends
  // at 137, Email runs from 144 to 205, Telephone to 226, and AvecSMS ends the part at 227, where
  // the 296-byte layout goes on with the addresses.
  DebutAvant1207(t);
  t.Zeros(109, 3)
      .Champ(&E::Regime, 112)
      .Champ(&E::RegimeSortie, 116)
      .Champ(&E::NomDivisionGEP, 120)
      .Zeros(137, 3)
      .Champ(&E::EleveGEP, 140)
      .Champ(&E::Email, 144)
      .Champ(&E::Telephone, 205)
      .Champ(&E::AvecSMS, 226);
}

// The layouts without regimes: the default regime and exit regime, which the
// upgrade of such a base would give every student. Such a file has no
// regimes either: they are made here, before the first student needs them.
bool RegimesParDefaut(const std::uint8_t*, E& e) {
  e.Regime = UniteTable::NumeroParDefautFaitDe("REGIME");
  e.RegimeSortie = UniteTable::NumeroParDefautFaitDe("REGIMESORTIE");
  return true;
}

// The layouts before 12.0.7 hold no establishment number: the student's GEP
// student's (read before the students), none without one.
bool NumeroDuEleveGEP(const std::uint8_t*, E& e) {
  // The GEP student's number must be decoded already, so this can only run after the fields of the
  // layout.
  e.NumeroDansEtablissement = WinEleveGEP::NumeroDansEtablissementEleveGEP(e.EleveGEP);
  return true;
}

bool RegimesEtNumeroParDefaut(const std::uint8_t* fichier, E& e) {
  // Both steps answer true, so the second is not skipped and the record is kept.
  return RegimesParDefaut(fichier, e) && NumeroDuEleveGEP(fichier, e);
}

// As in the other tables, a field call goes to the layout opened last and a segment to the index
// opened last. The references are checked in the order they are declared, so moving one changes
// the order of the checks.
TDescriptionTable Description() {
  TDescripteur<E> t("ELEVE", CodeTable, "Eleve", "Eleve", "le eleve");
  t.Modificateur(ChampNom, &E::Nom)
      .Modificateur(ChampPrenom, &E::Prenom)
      .Modificateur(ChampNumeroNational, &E::NumeroNational)
      .Modificateur(ChampDate, &E::Date)
      .Modificateur(ChampLieu, &E::Lieu)
      .Modificateur(ChampPays, &E::Pays)
      .Modificateur(ChampSexe, &E::Sexe)
      .Modificateur(ChampMEF, &E::MEF)
      .Modificateur(ChampRedoublant, &E::Redoublant)
      .Modificateur(ChampNomDivisionGEP, &E::NomDivisionGEP)
      .Modificateur(ChampEleveGEP, &E::EleveGEP)
      .Modificateur(ChampEmail, &E::Email)
      .Modificateur(ChampRegime, &E::Regime)
      .Modificateur(ChampRegimeSortie, &E::RegimeSortie)
      .Modificateur(ChampTelephone, &E::Telephone)
      .Modificateur(ChampAvecSMS, &E::AvecSMS)
      .Modificateur(ChampAdresse1, &E::Adresse1)
      .Modificateur(ChampAdresse2, &E::Adresse2)
      .Modificateur(ChampCodePostal, &E::CodePostal)
      .Modificateur(ChampVille, &E::Ville)
      .Modificateur(ChampNumeroDansEtablissement, &E::NumeroDansEtablissement)
      .Modificateur(ChampPrenom2, &E::Prenom2)
      .Modificateur(ChampPrenom3, &E::Prenom3);

  // The references, in the order of the checks. A deleted place, country,
  // formation or town leaves the student none; a deleted regime gives the
  // default one, and so does a regime the file read does not hold (a
  // damaged file keeps its students). In a merge a town without a copy leaves the student none;
  // a GEP student without a copy is none, except in the conversion of a
  // base, which leaves the student out; any other reference without a copy
  // leaves the student out.
  t.Reference(&E::Lieu, "NumeroLieu", "LIEU",
              {.PeutEtreVide = true,
               .Champ = ChampLieu,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 1,
               .ChampsDescription = {3}});
  t.Reference(&E::Pays, "Nationalite", "PAYS",
              {.PeutEtreVide = true, .Champ = ChampPays, .ChampsDescription = {3}});
  // The countries name the step of their deletion after the field.
  TEffetSuppression pays;
  // The reference above names no effect of deletion; the effect is given apart because its step
  // bears another name than the field, "NumeroPays" for "Nationalite".
  pays.Etape = "NumeroPays";
  pays.Action = TSuppression::RetablirParDefaut;
  pays.Bit = 1;
  t.EffetSuppression(&E::Pays, std::move(pays));
  t.Reference(&E::MEF, "NumeroMEF", "MEF",
              {.PeutEtreVide = true,
               .Champ = ChampMEF,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = WinMEF::BitEleves,
               .ChampsDescription = {3, 4, 6, 8, 9, 11, 12}});
  t.Reference(&E::Regime, "NumeroRegime", "REGIME",
              {.InconnueParDefaut = true,
               .Champ = ChampRegime,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 1,
               .ChampsDescription = {3}});
  t.Reference(&E::RegimeSortie, "NumeroRegimeSortie", "REGIMESORTIE",
              {.InconnueParDefaut = true,
               .Champ = ChampRegimeSortie,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 1,
               .ChampsDescription = {3}});
  t.Reference(&E::Ville, "NumeroVille", "VILLE",
              {.PeutEtreVide = true,
               .SansCopie = TCopieAbsente::Vider,
               .Champ = ChampVille,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 2});
  // Checked after the GEP division's name (below).
  t.Reference(&E::EleveGEP, "NumeroEleveGEP", "ELEVEGEP",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampEleveGEP,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3, 4, 9, 10, 11, 12, 13},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});

  // The current layout. The zeros stand for the gaps between fields: NumeroNational ends at 125
  // and Date starts at 128, CodePostal ends at 333 and Ville starts at 336. A field added or
  // widened here shifts the offsets after it and needs a layout of its own for the files already
  // written.
  t.Disposition(TailleFichier)
      .Champ(&E::Ident, 0)
      .Champ(&E::Nom, 4)
      .Champ(&E::Prenom, 30)
      .Champ(&E::Prenom2, 56)
      .Champ(&E::Prenom3, 82)
      .Champ(&E::NumeroNational, 108)
      .Zeros(125, 3)
      .Champ(&E::Date, 128)
      .Champ(&E::Lieu, 136)
      .Champ(&E::Pays, 140)
      .Champ(&E::Sexe, 144)
      .Zeros(145, 7)
      .Champ(&E::MEF, 152)
      .Champ(&E::Redoublant, 156)
      .Zeros(157, 3)
      .Champ(&E::Regime, 160)
      .Champ(&E::RegimeSortie, 164)
      .Champ(&E::NomDivisionGEP, 168)
      .Zeros(185, 3)
      .Champ(&E::EleveGEP, 188)
      .Champ(&E::Email, 192)
      .Champ(&E::Telephone, 253)
      .Champ(&E::AvecSMS, 274)
      .Champ(&E::Adresse1, 275)
      .Champ(&E::Adresse2, 301)
      .Champ(&E::CodePostal, 327)
      .Zeros(333, 3)
      .Champ(&E::Ville, 336)
      .Champ(&E::NumeroDansEtablissement, 340);
  // The older layouts: no second and third first names; the establishment
  // number is the GEP student's. Before 12: no regime (the default ones).
  t.Disposition(192, AvantVersion(11))
      .Champ(&E::Ident, 0)
      .Champ(&E::Nom, 4)
      .Champ(&E::Prenom, 30)
      .Champ(&E::NumeroNational, 56, 16)
      .Champ(&E::Date, 72)
      .Champ(&E::Lieu, 80)
      .Champ(&E::Pays, 84)
      .Champ(&E::Sexe, 88)
      .Champ(&E::MEF, 96)
      .Champ(&E::Redoublant, 100)
      .Champ(&E::NomDivisionGEP, 104)
      .Champ(&E::EleveGEP, 124)
      .Champ(&E::Email, 128)
      .ApresDecodage(&RegimesEtNumeroParDefaut);
  // The start is that of the 232-byte layout, but without the two regimes the division name comes
  // at 112 where it is at 120 there.
  t.Disposition(200, AvantVersion(12));
  DebutAvant1207(t);
  t.Zeros(109, 3)
      .Champ(&E::NomDivisionGEP, 112)
      .Champ(&E::EleveGEP, 132)
      .Champ(&E::Email, 136)
      .ApresDecodage(&RegimesEtNumeroParDefaut);
  // These files hold both regimes, so only the establishment number is fetched after decoding; the
  // same goes for the 296-byte layout below.
  t.Disposition(232, AvantVersion(12, 0, 2));
  JusquaSMSAvant1207(t);
  t.ApresDecodage(&NumeroDuEleveGEP);
  t.Disposition(296, AvantVersion(12, 0, 7));
  JusquaSMSAvant1207(t);
  t.Champ(&E::Adresse1, 227)
      .Champ(&E::Adresse2, 253)
      .Champ(&E::CodePostal, 279)
      .Zeros(285, 3)
      .Champ(&E::Ville, 288)
      .ApresDecodage(&NumeroDuEleveGEP);
  // The formation and the GEP student are stored as places in the old file and go through a
  // correspondence. The place and the country have none here, so they are handled after decoding.
  t.DispositionAncienFormat(192, AvantVersion(10))
      .Champ(&E::Nom, 0)
      .Champ(&E::Prenom, 26)
      .Champ(&E::NumeroNational, 52)
      .Champ(&E::Date, 72)
      .Champ(&E::Sexe, 88)
      .Correspondance(&E::MEF, 96, TCopieAbsente::Vider)
      .Champ(&E::Redoublant, 100)
      .Champ(&E::NomDivisionGEP, 104)
      .Correspondance(&E::EleveGEP, 124, TCopieAbsente::Vider)
      .Champ(&E::Email, 128)
      .Champ(&E::EstExtrait, 189)
      .ApresDecodage([](const std::uint8_t* fichier, E& e) {
        RegimesEtNumeroParDefaut(fichier, e);
        // The four bytes are copied as they are, which also avoids reading a number through a
        // pointer cast. Until TraduireLieuPaysEleves has run, Lieu and Pays are places in the old
        // file and must not be used as record numbers.
        std::memcpy(&e.Lieu, fichier + LieuAncienFormat, sizeof e.Lieu);
        std::memcpy(&e.Pays, fichier + PaysAncienFormat, sizeof e.Pays);
        GarderNomDivisionGEP(e);
        return true;
      });

  // Unique: two students cannot share surname, first name and date of birth. The merge rule relies
  // on it to recognise a student, and the searches by surname scan along it.
  t.Index(IndexNomPrenomDate, true)
      .Segment(&E::Nom, Comparai::ComparaisonString)
      .Segment(&E::Prenom, Comparai::ComparaisonString)
      .Segment(&E::Date, Comparai::ComparaisonDates);
  t.Index(IndexEleveGEP, false).Segment(&E::EleveGEP, Comparai::ComparaisonCardinaux);
  // The reversed comparison puts the extracted students first. NombreDElevesExtraits depends on
  // this order to count them by a rank.
  t.Index(IndexExtraits, false)
      .Segment(&E::EstExtrait, Comparai::ComparaisonBooleensInverses)
      .Segment(&E::Nom, Comparai::ComparaisonString)
      .Segment(&E::Prenom, Comparai::ComparaisonString);
  t.Index(IndexNumeroNational, false).Segment(&E::NumeroNational, Comparai::ComparaisonString);
  // Not unique, as students without an establishment number share the empty one; a search must
  // refuse an empty number itself.
  t.Index(IndexNumeroDansEtablissement, false)
      .Segment(&E::NumeroDansEtablissement, Comparai::ComparaisonString);

  t.Decrire(DecrireNom, "Nom", &E::Nom)
      .Decrire(DecrirePrenom, "Prenom", &E::Prenom)
      .Decrire(5, "Prenom2", &E::Prenom2)
      .Decrire(6, "Prenom3", &E::Prenom3)
      .Decrire(7, "NumeroNational", &E::NumeroNational)
      .Decrire(8, "NumeroDansEtablissement", &E::NumeroDansEtablissement)
      .DecrireTexte(DecrireDate, "Date", [](const E& e) { return TexteDate(e.Date); })
      .Decrire(DecrireLieu, "Lieu", &E::Lieu)
      .Decrire(11, "Pays", &E::Pays)
      .DecrireTexte(12, "Sexe",
                    [](const E& e) {
                      return Traduction::Traduire(e.Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM");
                    })
      .Decrire(13, "MEF", &E::MEF)
      .Decrire(14, "Redoublant", &E::Redoublant)
      // The GEP division the name names (none without a name).
      .DecrireDesignation(
          15, "DivisionGEP", "DIVISIONGEP",
          [](const E& e) -> std::optional<std::uint32_t> {
            // No name and a name that names no division are told apart: the first gives no value,
            // the second the number 0.
            if (e.NomDivisionGEP.empty()) return std::nullopt;
            return WinDivisionGEP::NumeroDivisionGEPDeNom(e.NomDivisionGEP.vue(), false);
          },
          {3, 4, 5, 6, 7, 8})
      .Decrire(16, "EleveGEP", &E::EleveGEP)
      .Decrire(17, "Email", &E::Email)
      .Decrire(18, "Regime", &E::Regime)
      .Decrire(19, "RegimeSortie", &E::RegimeSortie)
      .Decrire(20, "Telephone", &E::Telephone)
      .DecrireTexte(21, "AvecSMS",
                    [](const E& e) { return std::string(e.AvecSMS ? "OUI" : "NON"); })
      .DecrireTexte(22, "Adresse1", [](const E& e) { return e.Adresse1.str(); })
      .DecrireTexte(23, "Adresse2", [](const E& e) { return e.Adresse2.str(); })
      .DecrireTexte(24, "CodePostal", [](const E& e) { return e.CodePostal.str(); })
      .DecrireTexte(DecrireVille, "Ville",
                    [](const E& e) { return UniteTable::LibelleDans("VILLE", e.Ville); })
      .Decrire(DecrireEstExtrait, "EstExtrait", &E::EstExtrait);
  t.D.ChampsLibelle = {DecrireNom};

  // A new student must have both regimes, which cannot be empty, so they start with the default
  // ones.
  t.D.Initialiser = [](void* a) {
    E& e = *static_cast<E*>(a);
    e.Regime = Defaut("REGIME");
    e.RegimeSortie = Defaut("REGIMESORTIE");
  };
  // Once the students are read, a GEP division name that names no division
  // is emptied (the divisions are read before).
  t.D.ApresLecture = [](TNetXi&) {
    ParcourirEleves(0, [] {
      E& e = *Unite().Tampon();
      // GarderNomDivisionGEP works in the buffer itself, so the name is copied first to see
      // whether it changed.
      const ShortString<16> nom = e.NomDivisionGEP;
      GarderNomDivisionGEP(e);
      if (e.NomDivisionGEP.vue() != nom.vue()) Xi::Modifier(Unite().Handle());
      return false;
    });
    return true;
  };
  // The reference to the GEP student is declared NonVerifiee so that it can be checked here, after
  // the division name. If the name check answers false, the GEP student is not checked in that
  // call.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierNomDivisionGEPEleveCourant(corriger, signaler) &&
           Unite().VerifierReferenceCourante(&E::EleveGEP, corriger, signaler);
  };
  // A merged student's GEP division must be one of the target base's: the
  // conversion of a base leaves the student out, another merge empties the
  // name. A student whose names and date the target holds is that student.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion& contexte) -> std::uint32_t {
    // The student to place is in the table's buffer, and changes made to it here go into the
    // record that is inserted.
    E& e = *Unite().Tampon();
    if (!e.NomDivisionGEP.empty() &&
        WinDivisionGEP::NumeroDivisionGEPDeNom(e.NomDivisionGEP.vue(), false) == 0) {
      // Zero is the number of no student: it leaves this one out of the target base.
      if (contexte.ModeDemande == 3) return 0;
      e.NomDivisionGEP = "";
    }
    // A student with the same key is not inserted a second time; the number of the one already
    // there is answered.
    return Unite().InsererOuRetrouver(IndexNomPrenomDate);
  };
  // The deletion of a student, in its order: its class-council records lose
  // it; its subject choices, memberships of groups and parts, meetings,
  // responsible persons, family assignments, letters, SMS and GEP student
  // go (each as its table is built).
  t.Cascade("ELEVECONSEIL.NumeroEleve")
      .Cascade("RELATIONMATIEREELEVE.NumeroEleve")
      .Cascade("RELATIONRESSOURCEELEVE.NumeroEleve")
      .Cascade("RENCONTRE.NumeroEleve")
      .Cascade([](std::uint32_t) {
        // Both ranks are withdrawn before the cascade on RESPONSABLESELEVE. These calls work on
        // the current student and ignore the number given to the step, so the student being
        // deleted must be the current one.
        RetirerResponsableDeLEleveCourant(1);
        RetirerResponsableDeLEleveCourant(2);
      })
      .Cascade("RESPONSABLESELEVE.NumeroEleve")
      .Cascade("RELATIONFAMILLE.NumeroElement")
      .Cascade("CourrierEnvoye.NumeroDestinataire")
      .Cascade("SMS.NumeroDestinataire")
      .Cascade([](std::uint32_t eleve) {
        // Its GEP student goes, which takes it from every student naming it.
        const std::uint32_t gep = Unite().Valeur(eleve, &E::EleveGEP);
        // The student may name no GEP student, or one whose record is gone; neither is an error in
        // a deletion.
        if (gep != 0 && WinEleveGEP::ExisteEleveGEP(gep)) WinEleveGEP::SupprimerEleveGEP(gep, false);
      });
  return std::move(t).Description();
}

// The first word of a text, leading blanks skipped.
std::string PremierMot(std::string_view texte) {
  // Only blanks part the words: "  Jean Paul" gives "Jean", while "Jean-Paul" stays whole. A text
  // that is empty or all blanks gives an empty word.
  const std::size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const std::size_t fin = texte.find(' ', debut);
  // Without a blank after the word, npos is passed as the length and takes the text to its end.
  return std::string(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
}

// The two scans of the students of a surname (index 3): those whose upper-
// cased surname is the candidate's, then those whose accent-free surname is
// the candidate's, whatever the case; each student that passes the test is
// given to `trouve`, which ends the scans by answering true.
bool ParcourirMemeNom(const E& candidat, const std::function<bool(const E&)>& test,
                      const std::function<bool()>& trouve) {
  void* h = Unite().Handle();
  if (!h) return false;
  E* tampon = Unite().Tampon();
  // The key of the second scan: surname without accents, in capitals.
  const std::string nom = MajusculesSansAccents(candidat.Nom.vue());
  // Only a to z are changed, so an accented letter keeps its code: "Lévy" becomes "LéVY" and is
  // not yet equal to "LEVY". That match is left to the second scan.
  const auto majuscules = [](std::string_view s) {
    std::string r(s);
    for (char& c : r)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
  };
  const std::string nomMajuscules = majuscules(candidat.Nom.vue());
  const auto scan = [&](std::string_view cle, const std::function<bool(const E&)>& memeNom) {
    // The emptied first name and date put the key ahead of the students of that surname, so the
    // search lands on the first of them.
    Unite().Initialiser(tampon);
    tampon->Nom = cle;
    Xi::Chercher(h, IndexNomPrenomDate);
    for (bool ok = Xi::Statut != Xi::StatutAbsent; ok && Xi::NumeroCourant(h) != 0;
         ok = Xi::Suivant(h, IndexNomPrenomDate)) {
      // A copy, so that the tests see the same student even if the buffer changes while they run.
      const E courant = *tampon;
      // The index sorts by surname, so the first other surname ends the scan; the students after
      // it are not read.
      if (!memeNom(courant)) break;
      // The scan stops here with the student found still current, which
      // ChercherEleveParNomPrenomDate relies on.
      if (test(courant) && trouve()) return true;
    }
    return false;
  };
  if (scan(candidat.Nom.vue(),
           [&](const E& e) { return majuscules(e.Nom.vue()) == nomMajuscules; }))
    return true;
  // A surname stored without accents can pass both scans, so `trouve` may be called twice for one
  // student; ChercherParNom keeps a set for that reason.
  return scan(nom, [&](const E& e) {
    return ComparerTexteLocale(SansAccents(e.Nom.vue()), nom, true) == 0;
  });
}

bool MemesPrenoms(const E& a, const E& b) {
  // Accents and case are both ignored, as the accent-free forms are compared without regard to
  // case.
  return ComparerTexteLocale(SansAccents(a.Prenom.vue()), SansAccents(b.Prenom.vue()), true) == 0;
}

// The students that pass a test in the two scans, each counted once; the
// first one found is made current.
bool ChercherParNom(const E& candidat, bool accepterAmbigu, bool& ambigu,
                    const std::function<bool(const E&)>& test) {
  // A set of numbers, because the two scans may both meet the same student, who must not count as
  // ambiguous with himself.
  std::set<std::uint32_t> trouves;
  std::uint32_t premier = 0;
  void* h = Unite().Handle();
  ParcourirMemeNom(candidat, test, [&] {
    const std::uint32_t n = Xi::NumeroCourant(h);
    if (trouves.insert(n).second && premier == 0) premier = n;
    // When ambiguity is accepted, the scans end at the first match, so the set holds one student
    // and `ambigu` stays false. Otherwise they run to the end, to learn whether there is a second.
    return accepterAmbigu;
  });
  ambigu = trouves.size() > 1;
  // The scans have moved past the student, so he is made current again by his number. With no
  // match the position stays where the scans left it.
  return premier != 0 && Xi::AllerA(h, premier);
}

}  // namespace

TTableDe<TEleve>& Unite() {
  static TTableDe<TEleve> unite(Description());
  return unite;
}

bool ModifierNomDivisionGEPEleveCourant(std::string_view nom) {
  // Cut to 16 before the test, so that the name looked up is the one that would be stored.
  const ShortString<16> valeur(nom);
  return Unite().ModifierCourant(
      ChampNomDivisionGEP,
      [&](const void*) {
        // An empty name is accepted and takes the student out of his GEP division; any other must
        // name a division, not a part.
        return valeur.empty() || WinDivisionGEP::NumeroDivisionGEPDeNom(valeur.vue(), false) != 0;
      },
      [&](void* a) { static_cast<E*>(a)->NomDivisionGEP = valeur; });
}

bool VerifierNomDivisionGEPEleveCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NomDivisionGEP incorrect pour le eleve ", {0},
      [] {
        const E& e = *Unite().Tampon();
        return e.NomDivisionGEP.empty() ||
               WinDivisionGEP::NumeroDivisionGEPDeNom(e.NomDivisionGEP.vue(), false) != 0;
      },
      [] { RetablirNomDivisionGEPEleveCourant(); }, corriger, signaler);
}

bool RetablirNomDivisionGEPEleveCourant() {
  ModifierNomDivisionGEPEleveCourant("");
  // False whatever the change gave, so that the function can serve as a walk's action and let it
  // go on to the next student.
  return false;
}

bool ParcourirElevesDeVilleCourante(const std::function<bool()>& action) {
  return ParcourirElevesDeVilleCourant(action);
}

bool ParcourirElevesDeDivisionGEP(std::uint32_t division, const std::function<bool()>& action) {
  // A name that names no division is resolved to 0, so without this test division 0 would match
  // the students with such a name.
  if (division == 0) return false;
  // No index is kept on the division name, so the walk takes index 0 and resolves the name of each
  // student that has one. The cost grows with the number of students times that of a lookup.
  return Unite().Parcourir(0, action, [division] {
    const E& e = *Unite().Tampon();
    return !e.NomDivisionGEP.empty() &&
           WinDivisionGEP::NumeroDivisionGEPDeNom(e.NomDivisionGEP.vue(), false) == division;
  });
}

bool ParcourirElevesDeDivisionGEPCourante(const std::function<bool()>& action) {
  return ParcourirElevesDeDivisionGEP(WinDivisionGEP::Unite().NumeroCourant(), action);
}

namespace {
// Takes a walk as its argument and gives it an action that counts and answers false, since true
// would end the walk at the first student.
std::uint32_t Compter(const std::function<bool(const std::function<bool()>&)>& parcourir) {
  std::uint32_t n = 0;
  parcourir([&] {
    ++n;
    return false;
  });
  return n;
}
}  // namespace

std::uint32_t NombreDElevesDeMEFCourant() { return Compter(&ParcourirElevesDeMEFCourant); }

std::uint32_t NombreDElevesDeRegime(std::uint32_t regime) {
  return Compter(
      [regime](const std::function<bool()>& a) { return ParcourirElevesDeRegime(regime, a); });
}

std::uint32_t NombreDElevesDeRegimeSortie(std::uint32_t regimeSortie) {
  return Compter([regimeSortie](const std::function<bool()>& a) {
    return ParcourirElevesDeRegimeSortie(regimeSortie, a);
  });
}

bool SupprimerEleveCourant(bool, bool forcer) {
  // The memberships of groups and parts, which the flag concerns, are not
  // built yet.
  return Unite().SupprimerCourant(forcer);
}

// The form for walks: the result of the deletion is dropped and false lets the walk go on.
bool SupprimerEleveCourantParAction(bool detacher) {
  SupprimerEleveCourant(detacher, false);
  return false;
}

void RetirerResponsableDeLEleveCourant(int rang) {
  // A rank other than 1 is taken as 2.
  WinResponsable::RetirerDeLEleveCourant(rang == 1 ? 1 : 2);
}

// All three parts of the unique key are set, so at most one student answers.
bool AllerAuEleveDeNomPrenomDate(std::string_view nom, std::string_view prenom, TDateTime date) {
  return Unite().AllerALaCle(IndexNomPrenomDate, [&](E& e) {
    e.Nom = nom;
    e.Prenom = prenom;
    e.Date = date;
  });
}

bool AllerAuEleveDEleveGEP(std::uint32_t eleveGEP) {
  return Unite().AllerALaCle(IndexEleveGEP, &E::EleveGEP, eleveGEP);
}

// An empty number is not refused here; ChercherEleveCorrespondant tests for it before it calls.
bool AllerAuEleveDeNumeroNational(std::string_view numero) {
  return Unite().AllerALaCle(IndexNumeroNational, &E::NumeroNational, numero);
}

std::string SansAccents(std::string_view texte) {
  // The accents are removed by the conversion from the ANSI code page to US-ASCII, not by a table
  // of letters here.
  return PagesDeCode::Convertir(texte, PagesDeCode::CP_ANSI, PagesDeCode::CP_US_ASCII);
}

// The accents go first, so only a to z are left to raise and a plain loop is enough.
std::string MajusculesSansAccents(std::string_view texte) {
  std::string r = SansAccents(texte);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

bool ChercherEleveParNumeroDansEtablissement(const TEleve& candidat) {
  // No number matches no student (not the first one without a number).
  if (candidat.NumeroDansEtablissement.empty()) return false;
  // The position moves to the student with that number and is not put back when the points below
  // fall short.
  if (!Unite().AllerALaCle(IndexNumeroDansEtablissement, &E::NumeroDansEtablissement,
                           candidat.NumeroDansEtablissement))
    return false;
  const E& e = *Unite().Tampon();
  // The same number is not proof enough: two of surname, first name and date must agree as well.
  // Same surname and date with another first name make 2 points and pass; the surname alone makes
  // 1 and fails.
  int points = 0;
  if (MajusculesSansAccents(e.Nom.vue()) == MajusculesSansAccents(candidat.Nom.vue())) ++points;
  if (MajusculesSansAccents(e.Prenom.vue()) == MajusculesSansAccents(candidat.Prenom.vue()))
    ++points;
  if (e.Date == candidat.Date) ++points;
  return points >= 2;
}

bool ChercherEleveParNomPrenomDate(const TEleve& candidat) {
  // The exact key is tried first as one index search; the two scans by surname are run only when
  // it fails, to let accents and case differ.
  if (AllerAuEleveDeNomPrenomDate(candidat.Nom.vue(), candidat.Prenom.vue(), candidat.Date))
    return true;
  return ParcourirMemeNom(
      candidat, [&](const E& e) { return e.Date == candidat.Date && MemesPrenoms(e, candidat); },
      [] { return true; });
}

bool ChercherEleveParNomPremierPrenomDate(const TEleve& candidat, bool accepterAmbigu,
                                          bool& ambigu) {
  // Worked out once, ahead of the scans. A candidate "Jean Paul" matches a student "JEAN" of the
  // same surname and date.
  const std::string premier = PremierMot(MajusculesSansAccents(candidat.Prenom.vue()));
  return ChercherParNom(candidat, accepterAmbigu, ambigu, [&](const E& e) {
    return e.Date == candidat.Date && PremierMot(MajusculesSansAccents(e.Prenom.vue())) == premier;
  });
}

// The date is not compared at all, so namesakes born on different days make the result ambiguous.
bool ChercherEleveParNomPrenom(const TEleve& candidat, bool accepterAmbigu, bool& ambigu) {
  const std::string prenom = MajusculesSansAccents(candidat.Prenom.vue());
  return ChercherParNom(candidat, accepterAmbigu, ambigu, [&](const E& e) {
    return MajusculesSansAccents(e.Prenom.vue()) == prenom;
  });
}

// Each search runs only if it is asked for in `recherches` and those before it found nobody. On
// true the student found is current; on false the position may have moved.
bool ChercherEleveCorrespondant(const TEleve& candidat, std::uint8_t recherches,
                                bool accepterAmbigu) {
  bool trouve = false, ambigu = false;
  E copie = candidat;
  // No national number matches no student (not one without a number).
  if (!trouve && (recherches & ParNumeroNational) && !candidat.NumeroNational.empty())
    trouve = AllerAuEleveDeNumeroNational(candidat.NumeroNational.vue());
  if (!trouve && (recherches & ParNumeroDansEtablissement))
    trouve = ChercherEleveParNumeroDansEtablissement(copie);
  if (!trouve && (recherches & ParNomPrenomDate)) trouve = ChercherEleveParNomPrenomDate(copie);
  if (!trouve && (recherches & ParNomPremierPrenomDate)) {
    const bool r = ChercherEleveParNomPremierPrenomDate(copie, accepterAmbigu, ambigu);
    // Several students are a failure unless the caller accepts ambiguity; `ambigu` is kept for the
    // test that follows.
    trouve = r && (accepterAmbigu || !ambigu);
  }
  // An ambiguous first-name search ends the whole search with false: the looser ones below would
  // not settle which student is meant.
  if (trouve || ambigu) return trouve;
  if (recherches & ParNomPrenomSansDate) {
    copie = candidat;
    // Date 0 finds students recorded without a date, not students of any date.
    copie.Date = 0;
    trouve = ChercherEleveParNomPrenomDate(copie);
  }
  if (!trouve && (recherches & ParNomDateSansPrenom)) {
    // Copied afresh, as the search before it may have removed the date. This one looks for
    // students recorded without a first name.
    copie = candidat;
    copie.Prenom = "";
    trouve = ChercherEleveParNomPrenomDate(copie);
  }
  // The loosest search comes last, and several namesakes count as nobody unless ambiguity is
  // accepted.
  if (!trouve && (recherches & ParNomPrenom)) {
    copie = candidat;
    copie.Date = 0;
    const bool r = ChercherEleveParNomPrenom(copie, accepterAmbigu, ambigu);
    trouve = r && (accepterAmbigu || !ambigu);
  }
  return trouve;
}

std::uint32_t NombreDElevesExtraits() {
  void* h = Unite().Handle();
  if (!h) return 0;
  TGardePosition garde(Unite());
  // The emptied buffer stands for a student not extracted and without a name, so the search lands
  // on the first student after the extracted ones.
  Unite().Initialiser(Unite().Tampon());
  Xi::Chercher(h, IndexExtraits);
  // Nobody after that key means that the whole table is extracted, or that it is empty; the total
  // is right in both cases.
  if (Xi::Statut == Xi::StatutAbsent || Xi::NumeroCourant(h) == 0) return NombreDEleves();
  // With 3 extracted students, the first of the others has rank 4, and 4 - 1 = 3.
  return Xi::RangCourant(h, IndexExtraits) - 1;
}

bool ParcourirElevesExtraits(const std::function<bool()>& action) {
  return Unite().Parcourir(IndexExtraits, action, [] { return Unite().Tampon()->EstExtrait; });
}

bool AjouterEleveCourant(TListeNumeros& liste) { return Unite().AjouterCourantALaListe(liste); }

// The rank added is the one in the order of surname, first name and date, so it changes when
// students are added or renamed.
bool AjouterRangEleveCourant(TListeNumeros& liste) {
  return Unite().AjouterRangCourantALaListe(liste, IndexNomPrenomDate);
}

namespace {
// A text of the current student; empty when there is none.
std::string DeLEleveCourant(const std::function<std::string(const E&)>& texte) {
  // The buffer is read only when there is a current student; the text functions below rely on this
  // test and make none of their own.
  return Unite().NumeroCourant() == 0 ? std::string() : texte(*Unite().Tampon());
}
}  // namespace

std::string NomPrenomEleveCourant() {
  return DeLEleveCourant([](const E& e) {
    // The surname with its blank takes up to 26 characters and the first name up to 25, so 51
    // holds both at full length.
    std::string t = (e.Nom.str() + " ").substr(0, 26) + e.Prenom.str();
    return t.substr(0, 51);
  });
}

std::string NomPrenomEleve(std::uint32_t numero) {
  // The function for the current student is applied to the record of that number, so both forms
  // give the same text. The other pairs below are built in the same way.
  return Unite().DeLArticle(numero, &NomPrenomEleveCourant);
}

std::string PremierPrenomEleveCourant() {
  return DeLEleveCourant([](const E& e) { return PremierMot(e.Prenom.vue()); });
}

std::string PremierPrenomEleve(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &PremierPrenomEleveCourant);
}

std::string NomPremierPrenomEleveCourant() {
  return DeLEleveCourant([](const E& e) { return e.Nom.str() + " " + PremierMot(e.Prenom.vue()); });
}

std::string NomPremierPrenomEleve(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &NomPremierPrenomEleveCourant);
}

std::string PremierPrenomNomEleveCourant() {
  return DeLEleveCourant([](const E& e) { return PremierMot(e.Prenom.vue()) + " " + e.Nom.str(); });
}

std::string PremierPrenomNomEleve(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &PremierPrenomNomEleveCourant);
}

std::string TexteDateEleveCourant() {
  return DeLEleveCourant([](const E& e) { return TexteDate(e.Date); });
}

std::string LieuEleveCourant() {
  return DeLEleveCourant([](const E& e) { return WinLieu::LibelleLieu(e.Lieu); });
}

std::string TexteSexeEleveCourant() {
  return DeLEleveCourant([](const E& e) {
    // Zero reads as M, any other value as F.
    return Traduction::Traduire(e.Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM");
  });
}

std::string RegimeEleveCourant() {
  return DeLEleveCourant([](const E& e) { return UniteTable::LibelleDans("REGIME", e.Regime); });
}

std::string RegimeEleve(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &RegimeEleveCourant);
}

std::string RegimeSortieEleveCourant() {
  return DeLEleveCourant(
      [](const E& e) { return UniteTable::LibelleDans("REGIMESORTIE", e.RegimeSortie); });
}

std::string RegimeSortieEleve(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &RegimeSortieEleveCourant);
}

std::uint32_t NumeroRegimeSortieEleve(std::uint32_t numero) {
  return Unite().Valeur(numero, &E::RegimeSortie);
}

std::string TexteRedoublantEleveCourant() {
  return DeLEleveCourant([](const E& e) { return TexteBooleen(e.Redoublant); });
}

std::string TexteAvecSMSEleveCourant() {
  // These two words are fixed and do not go through the dictionary, unlike the repeating flag's
  // text above.
  return DeLEleveCourant([](const E& e) { return std::string(e.AvecSMS ? "OUI" : "NON"); });
}

std::string VilleEleveCourant() {
  return DeLEleveCourant([](const E& e) { return UniteTable::LibelleDans("VILLE", e.Ville); });
}

std::string TexteEstExtraitEleveCourant() {
  return DeLEleveCourant([](const E& e) { return TexteBooleen(e.EstExtrait); });
}

std::int32_t NumeroDansEtablissementEnEntier(std::string_view numero) {
  int valeur = 0;
  // Only the first five characters are read: "1234567" gives 12345. A text that is not a number,
  // such as "12A", gives 0.
  return TryStrToInt(numero.substr(0, 5), valeur) ? valeur : 0;
}

void ProfesseursDeLEleveCourant(TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines) {
  // The teachers of the courses of his class, his parts and his groups
  // during the weeks, unless a precision withdraws that resource from the
  // teacher in the course.
  Traces::ViderListe(liste);
  const std::uint32_t eleve = Unite().NumeroCourant();
  // The list has been emptied before this test, so without a current student the caller gets an
  // empty list and not his old one.
  if (eleve == 0) return;
  namespace RE = WinRelationRessourceEleve;
  namespace R = WinRelationCoursRessource;
  // Pairs of a kind and a number, since a class and a group may bear the same number. The kinds
  // are those of the course links: 0 teacher, 1 group, 2 class, 3 part of a class.
  std::set<std::pair<std::uint8_t, std::uint32_t>> ressources;
  if (const std::uint32_t classe = RE::ClasseDeLEleve(eleve)) ressources.insert({2, classe});
  RE::ParcourirPartiesDeLEleve(eleve, [&] {
    ressources.insert({3, WinPartieDeClasse::Unite().NumeroCourant()});
    return false;
  });
  for (const std::uint32_t g : RE::GroupesDeLEleve(eleve)) ressources.insert({1, g});
  // The walks below move the current student and the current link; the guards put both back.
  TGardePosition garde(Unite());
  TGardePosition gardeLiens(R::Unite());
  // The courses and the student's resources in each.
  std::map<std::uint32_t, std::vector<std::pair<std::uint8_t, std::uint32_t>>> cours;
  std::vector<std::pair<std::uint32_t, TRelationCoursRessource>> professeurs;
  // One pass gathers the teachers' links and the student's resources by course. They are matched
  // only afterwards, because a teacher's link may be met before that of the class in the same
  // course.
  R::ParcourirRelations(0, [&] {
    const TRelationCoursRessource& l = *R::Unite().Tampon();
    // The product is the weeks common to both; a link with none of the weeks asked for is left
    // out, for teachers and resources alike.
    if ((l.DomaineRelation * semaines).Vide()) return false;
    if (l.GenreRessource == 0)
      professeurs.emplace_back(R::Unite().NumeroCourant(), l);
    else if (ressources.count({l.GenreRessource, l.Ressource}))
      cours[l.Cours].emplace_back(l.GenreRessource, l.Ressource);
    return false;
  });
  for (const auto& [numero, lien] : professeurs) {
    const auto it = cours.find(lien.Cours);
    // The student has no resource in this teacher's course.
    if (it == cours.end()) continue;
    for (const auto& [genre, ressource] : it->second) {
      bool retiree = false;
      for (const auto& p : WinPrecision::PrecisionsDe(lien.Cours, genre, ressource))
        retiree |= p.Relation == numero;
      // One resource still taught is enough. A teacher withdrawn from the class but not from the
      // student's group in the same course stays in the list, and the rest need not be looked at.
      // The sorted insertion keeps a teacher of several courses from being listed twice.
      if (!retiree) {
        Traces::InsererTrie(lien.Ressource, liste);
        break;
      }
    }
  }
}

// To be run once, after the places and countries have been read: a second run would take the new
// record numbers for places in the old file and translate them again.
void TraduireLieuPaysEleves() {
  ParcourirEleves(0, [] {
    E& e = *Unite().Tampon();
    e.Pays = UniteTable::CopieLueApres("PAYS", e.Pays, 0);
    e.Lieu = UniteTable::CopieLueApres("LIEU", e.Lieu, 0);
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

void RetablirRegimesEleves() {
  ParcourirEleves(0, [] {
    RetablirRegimeEleveCourant();
    return false;
  });
  ParcourirEleves(0, [] {
    RetablirRegimeSortieEleveCourant();
    return false;
  });
}

void RetirerDivisionGEPDesEleves(std::uint32_t division) {
  // The division's name must still be there when this runs, as the students are found by looking
  // it up; the deletion cascade puts it first for that. Emptying a name does not disturb the walk,
  // which goes in number order.
  ParcourirElevesDeDivisionGEP(division, [] { return RetablirNomDivisionGEPEleveCourant(); });
}

std::string NomEleveFormate(std::uint32_t eleve) {
  // Reads the record through a view, without moving the current student. No table or no such
  // student gives an empty text.
  const TEleve* e = Unite().Handle() ? Unite().Vue().Si(eleve) : nullptr;
  if (!e) return {};
  std::string texte = MajusculesAnsi(e->Nom.str());
  // Put wholly in small letters first, so that capitals stand only where the loop sets them:
  // "DUPONT" and "JEAN-PAUL" give "DUPONT Jean-Paul".
  const std::string prenom = MinusculesAnsi(e->Prenom.str());
  if (prenom.empty()) return texte;
  texte += ' ';
  bool debut = true;
  for (const char c : prenom) {
    // The text is taken one byte at a time, which suits the single-byte ANSI text of the records
    // but would split longer characters.
    texte += debut ? MajusculesAnsi(std::string_view(&c, 1)) : std::string(1, c);
    // A blank or a hyphen starts a new capital; an apostrophe does not.
    debut = c == ' ' || c == '-';
  }
  return texte;
}

void Initialiser() {
  // The texts for F and M are added before the table is reset, so that they are known when a
  // student is described.
  Traduction::AjouterTextes(TextesEleve);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinEleve
