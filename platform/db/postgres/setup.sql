-- What a PostgreSQL database needs before the system's statements can run on it:
-- the orafce extension, the schema "tessivane" with the functions and operators
-- that give the translated statements Oracle's meaning, and the Oracle system
-- views the programs read (SYS.V_$SESSION, SYS.ALL_TAB_COLUMNS).
--
-- Run by the program in one transaction, serialized by an advisory lock, when a
-- connection finds the database without it or with an older version of it.
-- Every statement may run again: the script upgrades what it finds.
-- @SETUP_VERSION@ is replaced by the version the program expects.

SELECT pg_catalog.pg_advisory_xact_lock(84215045, 1);

-- orafce keeps its functions in schemas of its own ("oracle", ...).
CREATE EXTENSION IF NOT EXISTS orafce WITH SCHEMA public;

-- Function bodies below are resolved now, against the system catalogue only.
SET LOCAL search_path = pg_catalog, pg_temp;

CREATE SCHEMA IF NOT EXISTS tessivane;
GRANT USAGE ON SCHEMA tessivane TO PUBLIC;

-- ------------------------------------------------------------------ sessions

-- The client side of each connection of the system (its process, machine,
-- program and login user), which the server cannot know by itself. A row is
-- valid while a server process with its pid and start time exists.
CREATE TABLE IF NOT EXISTS tessivane.client_session (
  pid integer PRIMARY KEY,
  backend_start timestamptz,
  process text,
  machine text,
  program text,
  osuser text
);
REVOKE ALL ON tessivane.client_session FROM PUBLIC;

-- Registers the calling connection; rows of ended connections go. A caller can
-- only write its own row. Returns the version of this set-up.
-- ------------------------------------------------------------------ column types

-- The check of a column whose length counts bytes (VARCHAR2(n) and
-- VARCHAR2(n BYTE)): varchar(n) counts characters. Fails as Oracle does,
-- naming the column.
CREATE OR REPLACE FUNCTION tessivane.fits_bytes(value text, maximum integer, column_name text)
RETURNS boolean
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF octet_length(value) > maximum THEN
    RAISE EXCEPTION USING ERRCODE = '22001',
      MESSAGE = format('ORA-12899: value too large for column %s (actual: %s, maximum: %s)',
                       column_name, octet_length(value), maximum);
  END IF;
  RETURN true;
END
$$;

CREATE OR REPLACE FUNCTION tessivane.register_session(started timestamptz, process text, machine text,
                                                      program text, osuser text)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  DELETE FROM tessivane.client_session c
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = c.pid);
  INSERT INTO tessivane.client_session AS c (pid, backend_start, process, machine, program, osuser)
  VALUES (pg_backend_pid(), started, process, machine, program, osuser)
  ON CONFLICT (pid) DO UPDATE
    SET backend_start = excluded.backend_start, process = excluded.process, machine = excluded.machine,
        program = excluded.program, osuser = excluded.osuser;
  RETURN @SETUP_VERSION@;
END
$$;
REVOKE ALL ON FUNCTION tessivane.register_session(timestamptz, text, text, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION tessivane.register_session(timestamptz, text, text, text, text) TO PUBLIC;

-- The client identifier travels as the application name, which the server
-- keeps in printable ASCII only: other identifiers are sent as "~" and the
-- Base64 of their UTF-8 bytes.
CREATE OR REPLACE FUNCTION tessivane.client_identifier(application_name text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF application_name IS NULL OR application_name = '' THEN
    RETURN NULL;
  END IF;
  IF left(application_name, 1) = '~' THEN
    BEGIN
      RETURN convert_from(decode(substr(application_name, 2), 'base64'), 'UTF8');
    EXCEPTION WHEN OTHERS THEN
      RETURN application_name;
    END;
  END IF;
  RETURN application_name;
END
$$;

-- The sessions of this database. It runs with the rights of the login that set
-- the database up, so that every workstation sees every session whole, as
-- Oracle's session view shows them to a login granted the view.
CREATE OR REPLACE FUNCTION tessivane.sessions()
RETURNS TABLE (sid integer, serial bigint, type text, client_identifier text, process text, machine text,
               program text, osuser text, logon_time timestamp(0))
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT a.pid,
         floor(extract(epoch FROM a.backend_start))::bigint,
         CASE WHEN a.backend_type = 'client backend' THEN 'USER' ELSE 'BACKGROUND' END,
         tessivane.client_identifier(a.application_name),
         c.process,
         coalesce(c.machine, a.client_hostname, host(a.client_addr)),
         c.program,
         c.osuser,
         date_trunc('second', a.backend_start::timestamp)
    FROM pg_stat_activity a
    LEFT JOIN tessivane.client_session c ON c.pid = a.pid AND c.backend_start = a.backend_start
   WHERE a.datname = current_database()
$$;

CREATE SCHEMA IF NOT EXISTS "SYS";
GRANT USAGE ON SCHEMA "SYS" TO PUBLIC;

CREATE OR REPLACE VIEW "SYS"."V_$SESSION" AS
SELECT sid AS "SID", serial AS "SERIAL#", type AS "TYPE", client_identifier AS "CLIENT_IDENTIFIER",
       process AS "PROCESS", machine AS "MACHINE", program AS "PROGRAM", osuser AS "OSUSER",
       logon_time AS "LOGON_TIME"
  FROM tessivane.sessions();
GRANT SELECT ON "SYS"."V_$SESSION" TO PUBLIC;

-- The columns of the system's tables and views as Oracle describes them.
CREATE OR REPLACE VIEW "SYS"."ALL_TAB_COLUMNS" AS
SELECT n.nspname::text AS "OWNER",
       c.relname::text AS "TABLE_NAME",
       a.attname::text AS "COLUMN_NAME",
       CASE
         WHEN t.typname IN ('numeric', 'int2', 'int4', 'int8') THEN 'NUMBER'
         WHEN t.typname IN ('float4', 'float8') THEN 'FLOAT'
         WHEN t.typname = 'text' THEN 'CLOB'
         WHEN t.typname = 'varchar' THEN 'VARCHAR2'
         WHEN t.typname = 'bpchar' THEN 'CHAR'
         WHEN t.typname IN ('timestamp', 'timestamptz', 'date') THEN 'DATE'
         WHEN t.typname = 'bytea' THEN 'BLOB'
         ELSE upper(t.typname)
       END AS "DATA_TYPE",
       CASE
         WHEN t.typname IN ('numeric', 'int2', 'int4', 'int8', 'float4', 'float8') THEN 22
         WHEN t.typname IN ('timestamp', 'timestamptz', 'date') THEN 7
         WHEN t.typname IN ('varchar', 'bpchar') AND a.atttypmod > 4 THEN a.atttypmod - 4
         ELSE 4000
       END AS "DATA_LENGTH",
       CASE WHEN a.attnotnull THEN 'N' ELSE 'Y' END AS "NULLABLE",
       row_number() OVER (PARTITION BY a.attrelid ORDER BY a.attnum) AS "COLUMN_ID"
  FROM pg_catalog.pg_attribute a
  JOIN pg_catalog.pg_class c ON c.oid = a.attrelid
  JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
  JOIN pg_catalog.pg_type t ON t.oid = a.atttypid
 WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f')
   AND a.attnum > 0 AND NOT a.attisdropped
   AND n.nspname NOT IN ('pg_catalog', 'information_schema', 'tessivane', 'pg_toast')
   AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_depend d
                    WHERE d.classid = 'pg_catalog.pg_class'::regclass AND d.objid = c.oid AND d.deptype = 'e')
   AND pg_catalog.has_table_privilege(c.oid, 'SELECT');
GRANT SELECT ON "SYS"."ALL_TAB_COLUMNS" TO PUBLIC;

-- ------------------------------------------------------------------ texts

-- A value as Oracle turns it into text: numbers without trailing zeros and
-- without a zero before the decimal point (".5"), dates as the system writes
-- them ("yyyy/mm/dd", with " hh24:mi:ss" when they have a time of day).
CREATE OR REPLACE FUNCTION tessivane.ora_text(value text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(value, '');

CREATE OR REPLACE FUNCTION tessivane.ora_text(value numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN regexp_replace(trim_scale(value)::text, '^(-?)0\.', '\1.');

CREATE OR REPLACE FUNCTION tessivane.ora_text(value double precision) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN tessivane.ora_text(value::numeric);

CREATE OR REPLACE FUNCTION tessivane.ora_text(value timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN value = date_trunc('day', value) THEN to_char(value, 'YYYY/MM/DD')
            ELSE to_char(value, 'YYYY/MM/DD HH24:MI:SS') END;

-- A BLOB stays as it is where Oracle reads an argument as text: Oracle's
-- functions that take large objects (LENGTH) take a BLOB's bytes.
CREATE OR REPLACE FUNCTION tessivane.ora_text(value bytea) RETURNS bytea
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN value;

CREATE OR REPLACE FUNCTION tessivane.ora_substr(value text, start_at numeric, length numeric DEFAULT NULL)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE
  WHEN value IS NULL OR start_at IS NULL THEN NULL
  WHEN length IS NULL THEN nullif(oracle.substr(value, trunc(start_at)::integer), '')
  WHEN length < 1 THEN NULL
  ELSE nullif(oracle.substr(value, trunc(start_at)::integer, trunc(length)::integer), '')
END;

CREATE OR REPLACE FUNCTION tessivane.ora_instr(value text, search text, start_at numeric DEFAULT 1,
                                               nth numeric DEFAULT 1)
RETURNS integer
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF value IS NULL OR search IS NULL OR start_at IS NULL OR nth IS NULL THEN
    RETURN NULL;
  END IF;
  IF nth < 1 THEN
    RAISE EXCEPTION 'ORA-01428: argument ''%'' is out of range', nth;
  END IF;
  IF start_at = 0 THEN
    RETURN 0;
  END IF;
  RETURN oracle.instr(value, search, trunc(start_at)::integer, trunc(nth)::integer);
END
$$;

CREATE OR REPLACE FUNCTION tessivane.ora_length(value text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN length(nullif(value, ''));

-- The length of a BLOB is its number of bytes.
CREATE OR REPLACE FUNCTION tessivane.ora_length(value bytea) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN octet_length(value);

CREATE OR REPLACE FUNCTION tessivane.ora_upper(value text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN upper(nullif(value, ''));

CREATE OR REPLACE FUNCTION tessivane.ora_lower(value text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN lower(nullif(value, ''));

-- Oracle's TO_MULTI_BYTE as the embedded engine has it: ASCII signs, digits and
-- letters and the blank in their full-width form, half-width katakana as full-width
-- katakana (one followed by its voiced or semi-voiced mark as the one voiced kana).
CREATE OR REPLACE FUNCTION tessivane.ora_to_multi_byte(value text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  kana constant text := '。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜';
  result text := '';
  n integer;
  i integer := 1;
  c integer;
  k integer;
  following integer;
BEGIN
  IF value IS NULL OR value = '' THEN
    RETURN NULL;
  END IF;
  n := length(value);
  WHILE i <= n LOOP
    c := ascii(substr(value, i, 1));
    IF c BETWEEN 33 AND 126 THEN
      result := result || chr(c + 65248);
    ELSIF c = 32 THEN
      result := result || chr(12288);
    ELSIF c BETWEEN 65377 AND 65439 THEN
      k := ascii(substr(kana, c - 65376, 1));
      following := CASE WHEN i < n THEN ascii(substr(value, i + 1, 1)) ELSE 0 END;
      IF following = 65438 AND ((k BETWEEN 12459 AND 12482 AND k % 2 = 1) OR k IN (12484, 12486, 12488, 12454)
                                OR (k BETWEEN 12495 AND 12507 AND (k - 12495) % 3 = 0)) THEN
        result := result || chr(CASE WHEN k = 12454 THEN 12532 ELSE k + 1 END);
        i := i + 1;
      ELSIF following = 65439 AND k BETWEEN 12495 AND 12507 AND (k - 12495) % 3 = 0 THEN
        result := result || chr(k + 2);
        i := i + 1;
      ELSE
        result := result || chr(k);
      END IF;
    ELSE
      result := result || substr(value, i, 1);
    END IF;
    i := i + 1;
  END LOOP;
  RETURN result;
END
$$;

-- Widths count characters, as the embedded engine counts them.
CREATE OR REPLACE FUNCTION tessivane.ora_lpad(value text, width numeric, filler text DEFAULT ' ')
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN value = '' OR filler = '' OR width < 1 THEN NULL
            ELSE nullif(lpad(value, trunc(width)::integer, filler), '') END;

CREATE OR REPLACE FUNCTION tessivane.ora_rpad(value text, width numeric, filler text DEFAULT ' ')
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN value = '' OR filler = '' OR width < 1 THEN NULL
            ELSE nullif(rpad(value, trunc(width)::integer, filler), '') END;

CREATE OR REPLACE FUNCTION tessivane.ora_ltrim(value text, characters text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(ltrim(value, characters), '');

CREATE OR REPLACE FUNCTION tessivane.ora_rtrim(value text, characters text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(rtrim(value, characters), '');

CREATE OR REPLACE FUNCTION tessivane.ora_trim(value text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(btrim(value, ' '), '');

-- A missing search text leaves the text as it is; a missing replacement removes.
CREATE OR REPLACE FUNCTION tessivane.ora_replace(value text, search text, replacement text DEFAULT NULL)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN search IS NULL OR search = '' THEN nullif(value, '')
            ELSE nullif(replace(value, search, coalesce(replacement, '')), '') END;

-- ------------------------------------------------------------------ numbers

CREATE OR REPLACE FUNCTION tessivane.ora_to_number(value text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(value, '')::numeric;

CREATE OR REPLACE FUNCTION tessivane.ora_to_number(value numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN value;

CREATE OR REPLACE FUNCTION tessivane.ora_mod(dividend numeric, divisor numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN divisor = 0 THEN dividend ELSE mod(dividend, divisor) END;

CREATE OR REPLACE FUNCTION tessivane.ora_round(value numeric, decimals numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN round(value, trunc(decimals)::integer);

CREATE OR REPLACE FUNCTION tessivane.ora_trunc(value numeric, decimals numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN trunc(value, trunc(decimals)::integer);

-- ------------------------------------------------------------------ dates

-- Oracle's DATE: whole seconds, the server's time when the statement started.
CREATE OR REPLACE FUNCTION tessivane.ora_sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE PARALLEL SAFE
RETURN date_trunc('second', statement_timestamp()::timestamp);

-- The date units of TRUNC and ROUND, as Oracle spells them.
CREATE OR REPLACE FUNCTION tessivane.ora_date_unit(unit text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  CASE upper(btrim(unit))
    WHEN 'DD', 'DDD', 'J' THEN RETURN 'day';
    WHEN 'MM', 'MON', 'MONTH', 'RM' THEN RETURN 'month';
    WHEN 'YYYY', 'YYY', 'YY', 'Y', 'YEAR', 'SYYYY', 'SYEAR' THEN RETURN 'year';
    WHEN 'Q' THEN RETURN 'quarter';
    WHEN 'HH', 'HH12', 'HH24' THEN RETURN 'hour';
    WHEN 'MI' THEN RETURN 'minute';
    ELSE RAISE EXCEPTION 'ORA-01821: date format not recognized';
  END CASE;
END
$$;

CREATE OR REPLACE FUNCTION tessivane.ora_trunc(value timestamp, unit text DEFAULT 'DD') RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN date_trunc(tessivane.ora_date_unit(unit), value);

CREATE OR REPLACE FUNCTION tessivane.ora_round(value timestamp, unit text DEFAULT 'DD') RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF upper(btrim(unit)) NOT IN ('DD', 'DDD', 'J') THEN
    RAISE EXCEPTION 'ORA-01821: date format not recognized';
  END IF;
  RETURN date_trunc('day', value + interval '12 hours');
END
$$;

-- TO_DATE without a mask reads the system's date texts ("yyyy/mm/dd" with an
-- optional time); a date is already what TO_DATE makes.
CREATE OR REPLACE FUNCTION tessivane.ora_to_date(value text) RETURNS timestamp(0)
LANGUAGE sql STABLE PARALLEL SAFE
RETURN nullif(value, '')::timestamp(0);

CREATE OR REPLACE FUNCTION tessivane.ora_to_date(value text, mask text) RETURNS timestamp(0)
LANGUAGE sql STABLE PARALLEL SAFE
RETURN CASE WHEN nullif(mask, '') IS NOT NULL THEN oracle.to_date(nullif(value, ''), mask)::timestamp(0) END;

CREATE OR REPLACE FUNCTION tessivane.ora_to_date(value timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN value;

CREATE OR REPLACE FUNCTION tessivane.ora_to_char(value timestamp, mask text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(to_char(value, mask), '');

CREATE OR REPLACE FUNCTION tessivane.ora_to_char(value numeric, mask text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(to_char(value, mask), '');

CREATE OR REPLACE FUNCTION tessivane.ora_to_char(value text, mask text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(value, '');

-- ------------------------------------------------------------------ operators
-- Oracle converts text to a number where it meets one, and counts date
-- differences in days. The connections search schema tessivane before
-- pg_catalog, so that its "timestamp - timestamp" is the one they use.

CREATE OR REPLACE FUNCTION tessivane.ora_days_between(later timestamp, earlier timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN extract(epoch FROM later - earlier) / 86400;

CREATE OR REPLACE FUNCTION tessivane.ora_add_days(value timestamp, days numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN date_trunc('second', value + days * interval '1 day');

CREATE OR REPLACE FUNCTION tessivane.ora_add_days(days numeric, value timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN date_trunc('second', value + days * interval '1 day');

CREATE OR REPLACE FUNCTION tessivane.ora_subtract_days(value timestamp, days numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN date_trunc('second', value - days * interval '1 day');

DO $$
DECLARE
  spec text[];
  specs text[][] := ARRAY[
    ['-', 'timestamp', 'timestamp', 'ora_days_between', ''],
    ['+', 'timestamp', 'numeric', 'ora_add_days', ''],
    ['+', 'numeric', 'timestamp', 'ora_add_days', ''],
    ['-', 'timestamp', 'numeric', 'ora_subtract_days', '']];
BEGIN
  FOREACH spec SLICE 1 IN ARRAY specs LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_operator o
                    WHERE o.oprnamespace = 'tessivane'::regnamespace AND o.oprname = spec[1]
                      AND o.oprleft = spec[2]::regtype AND o.oprright = spec[3]::regtype) THEN
      EXECUTE format('CREATE OPERATOR tessivane.%s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = tessivane.%I)',
                     spec[1], spec[2], spec[3], spec[4]);
    END IF;
  END LOOP;
END
$$;

-- Text compared with a number compares as numbers.
CREATE OR REPLACE FUNCTION tessivane.ora_text_eq(a text, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN tessivane.ora_to_number(a) = b;
CREATE OR REPLACE FUNCTION tessivane.ora_text_ne(a text, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN tessivane.ora_to_number(a) <> b;
CREATE OR REPLACE FUNCTION tessivane.ora_text_lt(a text, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN tessivane.ora_to_number(a) < b;
CREATE OR REPLACE FUNCTION tessivane.ora_text_le(a text, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN tessivane.ora_to_number(a) <= b;
CREATE OR REPLACE FUNCTION tessivane.ora_text_gt(a text, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN tessivane.ora_to_number(a) > b;
CREATE OR REPLACE FUNCTION tessivane.ora_text_ge(a text, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN tessivane.ora_to_number(a) >= b;
CREATE OR REPLACE FUNCTION tessivane.ora_number_eq(a numeric, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN a = tessivane.ora_to_number(b);
CREATE OR REPLACE FUNCTION tessivane.ora_number_ne(a numeric, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN a <> tessivane.ora_to_number(b);
CREATE OR REPLACE FUNCTION tessivane.ora_number_lt(a numeric, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN a < tessivane.ora_to_number(b);
CREATE OR REPLACE FUNCTION tessivane.ora_number_le(a numeric, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN a <= tessivane.ora_to_number(b);
CREATE OR REPLACE FUNCTION tessivane.ora_number_gt(a numeric, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN a > tessivane.ora_to_number(b);
CREATE OR REPLACE FUNCTION tessivane.ora_number_ge(a numeric, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN a >= tessivane.ora_to_number(b);

DO $$
DECLARE
  spec text[];
  specs text[][] := ARRAY[
    ['=', 'text', 'numeric', 'ora_text_eq'], ['<>', 'text', 'numeric', 'ora_text_ne'],
    ['<', 'text', 'numeric', 'ora_text_lt'], ['<=', 'text', 'numeric', 'ora_text_le'],
    ['>', 'text', 'numeric', 'ora_text_gt'], ['>=', 'text', 'numeric', 'ora_text_ge'],
    ['=', 'numeric', 'text', 'ora_number_eq'], ['<>', 'numeric', 'text', 'ora_number_ne'],
    ['<', 'numeric', 'text', 'ora_number_lt'], ['<=', 'numeric', 'text', 'ora_number_le'],
    ['>', 'numeric', 'text', 'ora_number_gt'], ['>=', 'numeric', 'text', 'ora_number_ge']];
BEGIN
  FOREACH spec SLICE 1 IN ARRAY specs LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_operator o
                    WHERE o.oprnamespace = 'tessivane'::regnamespace AND o.oprname = spec[1]
                      AND o.oprleft = spec[2]::regtype AND o.oprright = spec[3]::regtype) THEN
      EXECUTE format('CREATE OPERATOR tessivane.%s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = tessivane.%I)',
                     spec[1], spec[2], spec[3], spec[4]);
    END IF;
  END LOOP;
END
$$;

-- ------------------------------------------------------------------ hierarchies

-- The path of row ids from the root of a CONNECT BY walk; a row that is its
-- own ancestor is Oracle's loop.
CREATE OR REPLACE FUNCTION tessivane.ora_tree_path(parent text, VARIADIC row_ids tid[]) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  entry text := array_to_string(row_ids, ',') || '/';
  path text := coalesce(parent, '/');
BEGIN
  IF strpos(path, '/' || entry) > 0 THEN
    RAISE EXCEPTION 'ORA-01436: CONNECT BY loop in user data';
  END IF;
  RETURN path || entry;
END
$$;

-- The version marker the connections compare.
CREATE OR REPLACE FUNCTION tessivane.setup_version() RETURNS integer
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp
RETURN @SETUP_VERSION@;
